// The shop. A side camp has its own template, with one more tab.
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_shop_element.h"
#include "panels/ui_shop_panel.h"

namespace {

// The cells are made once, up front, and each handler carries its index from 0 to 27, which is
// also the cell's place in panel.elements.
constexpr int kCells = 28;
constexpr float kLargestPurchase = 20;

// The rows of "shop/panel".
enum Line { kTitle, kGoods, kSpecials, kTotal, kNewOffersIn, kRestock, kSoldOut, kGift };

constexpr std::string_view kText = "shop/panel";

// The cell gets a price, a gift label and a sold-out cover all at once and hides none of them, so
// which one shows is settled through the element's pointers.
UI_ShopElement& AddOfferCell(UI_ShopPanel& panel, int index) {
  const tall::Card card = tall::AddCard(*panel.list, "");
  kit::Pressable(card.root, HANDLER(panel, OnClickItem, index));
  auto& element = card.root.Add<UI_ShopElement>();
  element.img_Item = &card.icon;
  element.txt_Name = &card.name;
  const kit::Amount price = kit::IconAmount(card.root, "", "", {0, -74}, 23);
  element.img_Cone = &price.icon;
  element.txt_Price = &price.text;

  element.txt_FreePrice = &kit::Label(card.root, kit::Words(kText, kGift), {-50, 70}, {88, 32}, 24);
  element.txt_FreePrice->color = Palette::kSun;
  element.txt_FreePrice->Object().localRotation = 18;

  element.soldoutObj = &kit::Cell(card.root, {}, tall::kCardSize).Object();
  // The caption is a child of the stamp, so it tilts with it.
  SceneObject& stamp = kit::Picture(*element.soldoutObj, "UI/ButtonCoral", {0, 30}, {172, 60}).Object();
  stamp.localRotation = 10;
  kit::Label(stamp, kit::Words(kText, kSoldOut), kit::FaceCentre(stamp.size), {152, 36});
  return element;
}

// The timer lies at the height of the quantity slider, so the two groups are separate objects that
// can be switched in turn. The clock runs from -307 to 83 and the button from 95 to 307.
void AddRestockTimer(SceneObject& group, UI_ShopPanel& panel) {
  SceneObject& clock = kit::Cell(group, {-112, tall::kSliderY}, {390, 76}).Object();
  kit::Icon(clock, "Icon/Time", {-162, 0}, 42);
  kit::Label(clock, kit::Words(kText, kNewOffersIn), {-42, 0}, {186, 60}, 22, Align::Left).color = Palette::kSand;
  panel.txt_RemainTime = &kit::Label(clock, "", {122, 0}, {124, 40}, 28, Align::Left);
  tall::VideoButton(group, HANDLER(panel, OnClickReset), kit::Words(kText, kRestock), {201, tall::kSliderY}, {212, 78});
}

void BuildShop(SceneObject& root, bool sideCamp) {
  using enum UI_ShopPanel::Tab;
  auto& panel = root.Add<UI_ShopPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle));
  // Captures the panel by reference and is used only inside this function, to give each tab a
  // handler with its number.
  const auto select = [&panel](int tab) { return HANDLER(panel, OnClickTab, tab); };
  std::vector<tall::Tab> tabs = {{kMainGoodsTab, {select(kMainGoodsTab), kit::Words(kText, kGoods), "Icon/Shop"}},
                                 {kEventTab, {select(kEventTab), kit::Words(kText, kSpecials), "Icon/Gift"}}};
  // The camp's tab must go in before firstTab is read, because the first entry decides which tab
  // that is: the camp's goods in a side camp, the main goods elsewhere. Both steps must come
  // before the list is moved into tall::Tabs.
  if (sideCamp) tabs.insert(tabs.begin(), tall::CampTab(kCampGoodsTab, select(kCampGoodsTab), true));
  panel.firstTab = tabs.front().index;
  tall::Tabs(body, panel.tabs, std::move(tabs));

  panel.list = &tall::List(body, tall::kUnderTabs, tall::kAboveSlider, 3);
  for (int i = 0; i < kCells; ++i) panel.elements.emplace_back(&AddOfferCell(panel, i));
  // Must follow the loop above: the empty places have to be the last children of the list.
  tall::FillVacancies(*panel.list, tall::kCardSize.y);

  panel.sliderObject = &body.AddChild("Quantity");
  panel.slider = &tall::QuantitySlider(*panel.sliderObject, HANDLER(panel, OnSliderChange).call);
  // Replaces the range of 1 to 1 that QuantitySlider sets.
  panel.slider->Reset(1, kLargestPurchase);
  panel.timeObject = &body.AddChild("Timer");
  AddRestockTimer(*panel.timeObject, panel);

  SceneObject& summary = kit::Cell(body, tall::kSummaryAt, tall::kSummarySize).Object();
  kit::Label(summary, kit::Words(kText, kTotal), {0, 27}, {220, 30}, 22).color = Palette::kSand;
  const kit::Amount total = kit::IconAmount(summary, "", "", {0, -15}, 32);
  panel.img_ConeIcon = &total.icon;
  panel.txt_Price = &total.text;
  panel.txt_Purchase = kit::TextButton(body, HANDLER(panel, OnClickPurchase), "", tall::kMainButtonAt,
                                       tall::kMainButtonSize, kit::Face::Green, "Icon/Shop")
                           .label;
}

// Both templates share one builder, so a change to the shop's layout reaches both, and only the
// tabs differ.
const TemplateRegistration kShop("UI/Shop", [](SceneObject& root) { BuildShop(root, false); });
const TemplateRegistration kSideShop("UI/Shop_Mini", [](SceneObject& root) { BuildShop(root, true); });

}  // namespace
