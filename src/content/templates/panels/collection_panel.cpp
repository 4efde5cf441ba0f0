// The album: a page each for guests, special guests and items.
#include "content/templates/panels/tall_panel.h"
#include "core/player_data.h"
#include "items/item_ids.h"
#include "panels/ui_collection_panel.h"
#include "panels/ui_collection_slot.h"

namespace {

// Play never yields these, so they would be gaps that nobody can fill.
constexpr ItemId kUnobtainable[] = {
    kGlowCrystal, kRake,    kTwig,  kFeather, kAcorn, kSalt,   kMushroomSpores, kBurntSnack, kPlainCracker,
    kIceWater,    kCustard, kCocoa, kCoal,    kHolly, kBauble, kTreeStar,       kCinnamon,   kLuckyGingerbread};

struct Page {
  std::string_view tabIcon;
  std::string_view cellTemplate;
  int cells;
};

// A page's position is its tab number. It also picks the title row and the entry of
// collectionCategory, so the item page must stay at UI_CollectionPanel::kItemsTab.
constexpr Page kPages[] = {
    {"Icon/Guest", "UI/CollectionGuest", PlayerData::collectionCount},
    {"Icon/Star", "UI/CollectionGuest", PlayerData::specialCollectionCount},
    {"Icon/Inventory", "UI/CollectionItem", kItemKindCount},
};

// The rows of "collection/panel". The tabs' names are in the order of the tabs.
enum Line { kTitle, kFirstTabName, kAdvice = kFirstTabName + 3, kClaim };

constexpr std::string_view kText = "collection/panel";

// Builds both kinds of cell. An item's is 24 taller and its disc is smaller and raised by 25, so
// the disc ends at -26 and the condition below starts at -28. A guest's condition lies over the
// lower part of the disc instead.
void BuildCell(SceneObject& root, bool isItem) {
  root.size = {146, isItem ? 170 : 146};
  kit::Cell(root, {}, root.size).blocksPointer = true;
  auto& slot = root.Add<UI_CollectionSlot>();
  slot.isItem = isItem;
  const Vec2 at{0, isItem ? 25 : 0};
  slot.img_CatHead = &kit::IconOnDisc(root, "", at, isItem ? 102 : 124);
  slot.img_Lock = &kit::Icon(root, "UI/Lock", at + Vec2(0, 6), 60);
  slot.txt_Condition =
      isItem ? &kit::Label(root, "", {0, -54}, {138, 52}, 20) : &kit::Label(root, "", {0, -44}, {130, 32}, 24);
}

// Both footers occupy the same spot below the list. The panel holds a pointer to each so that it
// can show the one that suits the open page.
void AddFooters(SceneObject& body, UI_CollectionPanel& panel) {
  constexpr Vec2 kAt{0, -416};
  constexpr Vec2 kSize{tall::kWidth, 116};
  panel.guestAdvice = &kit::Cell(body, kAt, kSize).Object();
  kit::Icon(*panel.guestAdvice, "Icon/Reputation", {-250, 0}, 76);
  kit::Label(*panel.guestAdvice, kit::Words(kText, kAdvice), {46, 0}, {484, 96}, 23, Align::Left);

  SceneObject& bonus = kit::Cell(body, kAt, kSize).Object();
  panel.itemCollectionBonusObj = &bonus;
  // Text and gauge end at 84 and 86, short of the claim button, which starts at 101.
  panel.txt_ItemCollectionBonus = &kit::Label(bonus, "", {-102, 22}, {372, 54}, 23, Align::Left);
  panel.img_gauge = &kit::Gauge(bonus, {-102, -27}, {376, 34});
  panel.txt_guage = &kit::Label(bonus, "", {-102, -27}, {300, 30}, 22);
  const kit::ButtonParts claim =
      tall::CaptionedPrice(bonus, HANDLER(panel, OnClickGetItemCollectionBonus), kit::Words(kText, kClaim),
                           "Icon/GoldCone", {198, 0}, {194, 94}, kit::Face::Green);
  // The reward is a constant of the panel, so its text can be written once here.
  claim.label->text = std::to_string(UI_CollectionPanel::kBonusGoldCones);
  panel.btn_ItemCollectionBonus = &claim.button;
}

void BuildAlbum(SceneObject& root) {
  auto& panel = root.Add<UI_CollectionPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle));
  ScrollView& list = tall::List(body, tall::kUnderTabs, -346, 4, 10);
  // Only the callback is needed: scrolling is not a control that has to be found by name.
  list.onScrolled = HANDLER(panel, OnScrollValueChanged).call;
  panel.scrollRect = &list;

  std::vector<tall::Tab> tabs;
  for (int tab = 0; tab < std::ssize(kPages); ++tab) {
    const Page& page = kPages[tab];
    // The tab names fill rows 1 to 3 of the text, so tab 2 reads row 3. Another page would push
    // the advice and claim rows down.
    tabs.push_back(
        {tab, {HANDLER(panel, OnClickCollectionTab, tab), kit::Words(kText, kFirstTabName + tab), page.tabIcon}});
    // The first page uses the content that the list already has; the others are added to the same
    // list, so all pages share one scroll view.
    SceneObject& content = tab == 0 ? *list.content : tall::AddPage(list);
    panel.collectionCategory[tab] = &content.Add<UI_CollectionCategory>();
    MakeContents{content, *ObjectTemplate::Load(page.cellTemplate), *panel.collectionCategory[tab], page.cells}.Make();
  }
  tall::Tabs(body, panel.tabs, std::move(tabs));
  // The cells must exist by now. They are hidden rather than left out because elements is indexed
  // by item id, and a missing cell would shift all those after it.
  for (const ItemId id : kUnobtainable) {
    panel.collectionCategory[UI_CollectionPanel::kItemsTab]->elements[id]->Object().SetActive(false);
  }
  AddFooters(body, panel);
}

// The album loads the two cell templates only when it is built, after static initialisation, so
// the order of these three lines does not matter.
const TemplateRegistration kAlbum("UI/Collection", BuildAlbum);
const TemplateRegistration kGuestCell("UI/CollectionGuest", [](SceneObject& root) { BuildCell(root, false); });
const TemplateRegistration kItemCell("UI/CollectionItem", [](SceneObject& root) { BuildCell(root, true); });

}  // namespace
