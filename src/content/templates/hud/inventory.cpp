// The inventory, the item picker and their cells.
#include "content/templates/hud/hud_parts.h"
#include "panels/ui_item_select.h"
#include "platform/widgets/layout.h"

namespace hud {
namespace {

// A square cell's caption lies along its top. While it has one, the picture shrinks into the room below its lines.
class RoomForCaption final : public LayoutComponent {
 public:
  RoomForCaption(UI_ItemSlot& slot, float iconSize) : slot_(&slot), iconSize_(iconSize) {}

  void Arrange() override {
    constexpr float kGap = 2;
    constexpr float kMargin = 6;
    SceneObject& icon = slot_->icon->Object();
    const Text& caption = *slot_->txt_Explain;
    const Vec2 cell = Object().size;
    // An earlier caption may have shrunk and moved the icon, so its full size and its place are
    // restored here, not just left alone.
    if (caption.text.empty()) {
      icon.size = Vec2(iconSize_);
      icon.localPosition.y = kIconY;
      return;
    }
    const SceneObject& energy = slot_->energyIcon->Object();
    // Block gives the extent of the lines within the label; adding the label's position turns it
    // into the cell's coordinates, in which the icon is placed.
    const float linesEnd = caption.Object().localPosition.y + caption.Block(caption.Object().LocalRect()).min.y;
    // The energy icon counts when it is active. Otherwise it takes the value of linesEnd, and so
    // has no effect on the minimum below.
    const float energyEnd = energy.IsActive() ? energy.localPosition.y - energy.size.y / 2 : linesEnd;
    const float top = std::min(linesEnd, energyEnd) - kGap;
    const float bottom = kMargin - cell.y / 2;
    icon.size = Vec2(std::min({iconSize_, top - bottom, cell.x - 2 * kMargin}));
    icon.localPosition.y = (top + bottom) / 2;
  }

  static constexpr float kIconY = 2;

 private:
  Ref<UI_ItemSlot> slot_;
  float iconSize_;
};

// The icon fills a square at the cell's top; a taller cell has its caption below that, a square one over it.
void BuildSlot(SceneObject& root, Vec2 size, float iconSize, float captionHeight) {
  UI_ItemSlot& slot = root.Add<UI_ItemSlot>();
  root.size = size;
  slot.img = &root.Add<Image>("UI/Cell");
  slot.img->color = Colors::kBlack;
  slot.img->blocksPointer = true;
  root.Add<Button>(Bind(&slot, &UI_ItemSlot::OnClickSlot));

  // The shape alone selects the layout: 132 by 180 is tall, 112 by 112 is square.
  const bool tall = size.y > size.x;
  // In the tall cell this gives (180 - 96) / 2 - 10 = 32, so the icon's top is 10 below the
  // cell's.
  const float iconY = tall ? (size.y - iconSize) / 2 - 10 : RoomForCaption::kIconY;
  // The sign puts the caption below or above the middle, 6 units from the cell's edge: -54 in the
  // tall cell, 25 in the square one.
  const float captionY = (tall ? -1 : 1) * ((size.y - captionHeight) / 2 - 6);
  slot.icon = &kit::Icon(root, "", {0, iconY}, iconSize);
  slot.count = &kit::Label(root, "", {0, iconY - iconSize / 2 + 8}, {size.x - 20, 30}, 24, Align::Right);
  slot.count->wrap = false;
  slot.txt_Explain = &kit::Label(root, "", {0, captionY}, {size.x - 16, captionHeight}, 20);
  slot.txt_Explain->verticalAlign = VerticalAlign::Top;
  // Half of its 22 units is 11, so the icon starts 4 units inside the cell's left edge, level with
  // the caption's first line.
  slot.energyIcon = &kit::Icon(root, "Icon/Energy", {15 - size.x / 2, captionY + captionHeight / 2 - 12}, 22);
  slot.energyIcon->Object().SetActive(false);
  // Arrange reads the icon, the caption and the energy icon through the slot, so the three are set
  // before this is added.
  if (!tall) root.Add<RoomForCaption>(slot, iconSize);
}

void BuildInventory(SceneObject& root) {
  UI_InventoryPanel& panel = root.Add<UI_InventoryPanel>();
  SceneObject& body = kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words("inventory/title", 0), {684, 900}).body;
  panel.itemSlotTemplate = ObjectTemplate::Load("UI/ItemSlot");
  // Five cells of 112 with four gaps of 10 take 600 of the 604 units.
  panel.itemSlotParent = kit::List(body, {0, 12}, {604, 736}, 5, {10, 10}).content;
  panel.emptyHint = &kit::Label(body, kit::Words("inventory/title", 2), {}, {500, 120}, 28).Object();
  kit::Label(body, kit::Words("inventory/title", 1), {0, -390}, {600, 44}, 22).color = Palette::kSand;
}

void BuildItemSelect(SceneObject& root) {
  UI_ItemSelect& panel = root.Add<UI_ItemSelect>();
  // The tutorial points at (-165, 60) for the first cell.
  const kit::PanelParts parts = kit::Panel(root, HANDLER(panel, DestroySelf), "", {640, 720}, {0, -56});
  panel.txt_Title = &parts.title;
  panel.txt_Hint = &kit::Label(parts.body, "", {0, 206}, {560, 64}, 24);
  panel.txt_Hint->color = Palette::kSand;
  panel.itemSlotTemplate = ObjectTemplate::Load("UI/ItemSelectSlot");
  // The width is exactly that of four cells of 132 with three gaps of 8, so it has to be
  // reconsidered along with kColumns or the size of the cell.
  ScrollView& list = kit::List(parts.body, {0, 166}, {552, 416}, UI_ItemSelect::kColumns, {8, 8});
  // The position now means the top edge, so a change of the list's height moves its bottom and
  // leaves the first row in place. At 416 high it ends at -250, above the button's top at -274.
  list.Object().pivot = {0.5f, 1};
  panel.listView = &list.Object();
  panel.itemSlotParent = list.content;
  panel.btn_Ad = &kit::TextButton(parts.body, HANDLER(panel, OnClickAd), kit::Words("item_select/button", 0), {0, -322},
                                  {480, 96}, kit::Face::Teal, "Icon/Video")
                      .root;
}

const TemplateRegistration kSlot("UI/ItemSlot", [](SceneObject& root) { BuildSlot(root, {112, 112}, 84, 50); });
const TemplateRegistration kTallSlot("UI/ItemSelectSlot", [](SceneObject& root) {
  BuildSlot(root, {132, 180}, 96, 60);
});
const TemplateRegistration kInventory("UI/Inventory", BuildInventory);
const TemplateRegistration kItemSelect("UI/ItemSelect", BuildItemSelect);

}  // namespace
}  // namespace hud
