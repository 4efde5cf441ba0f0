// The workshop and the kitchen. A side camp has its own template of each, with one more tab.
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_crafting_element.h"
#include "panels/ui_crafting_panel.h"
#include "panels/ui_kitchen_panel.h"
#include "panels/ui_packing_slot.h"

namespace {

constexpr int kRecipeCells = 19;
// AddLunchboxSlots lays these out in two rows of four.
constexpr int kLunchboxSlots = 8;

// The rows of "panel/job", "crafting/panel" and "kitchen/panel".
enum JobWords { kMaterials, kTime, kEnergy };
enum WorkshopWords { kWorkshop, kGoods, kTools };
enum KitchenWords { kKitchen, kPickFoods, kInTheBox, kNoFood };

// Refers to widgets that the page owns. The struct can go once the builder returns, and the
// addresses that a panel takes from it still point to the widgets.
struct Footer {
  Slider& slider;
  Text& time;
  Text& energy;
  Text& caption;
};

// Builds the lower part that the recipe page and the lunchbox page have in common: a slider for
// the quantity, the time and energy it costs, and the button that starts the work. The caller
// gives the two callbacks and stores the returned parts in its own fields. The button's caption is
// left empty.
Footer AddFooter(SceneObject& page, ActionCallback onSlide, kit::Handler start, std::string_view icon) {
  SceneObject& summary = kit::Cell(page, tall::kSummaryAt, tall::kSummarySize).Object();
  // Leaves 14 free on either side of the summary.
  const float width = tall::kSummarySize.x - 28;
  return {
      tall::QuantitySlider(page, std::move(onSlide)),
      tall::SummaryLine(summary, "Icon/Time", kit::Words("panel/job", kTime), {0, 21}, width),
      tall::SummaryLine(summary, "Icon/Energy", kit::Words("panel/job", kEnergy), {0, -21}, width),
      *kit::TextButton(page, std::move(start), "", tall::kMainButtonAt, tall::kMainButtonSize, kit::Face::Green, icon)
           .label};
}

UI_CraftingElement& AddRecipeCell(ScrollView& list, int index) {
  // The cell's index is written into its name, and no handler is attached here.
  const tall::Card card = tall::AddCard(list, fmt::format("OnClickRecipe/{}", index));
  auto& element = card.root.Add<UI_CraftingElement>();
  element.img_Output = &card.icon;
  element.txt_Name = &card.name;
  element.txt_RequireTime = &kit::IconAmount(card.root, "Icon/Time", "", {-45, -75}, 21).text;
  element.txt_CostEnergy = &kit::IconAmount(card.root, "Icon/Energy", "", {45, -75}, 21).text;
  return element;
}

// Fills in the fields that the workshop and the kitchen share through UI_RecipePanel, so one
// function serves both. The cells are made once and aren't bound to a recipe here, which lets the
// tabs use the same page.
void AddRecipePage(SceneObject& page, UI_RecipePanel& panel, std::string_view icon) {
  panel.recipeList = &tall::List(page, tall::kUnderTabs, -96, 3);
  // The list must already be stored, as each cell is added to it. The position in elements equals
  // the index in the cell's name.
  for (int i = 0; i < kRecipeCells; ++i) panel.elements.emplace_back(&AddRecipeCell(*panel.recipeList, i));
  // Called when all the cells are in, because they decide what is vacant: 19 cells in three
  // columns fill six rows and leave a single cell in the seventh.
  tall::FillVacancies(*panel.recipeList, tall::kCardSize.y);
  kit::Heading(page, kit::Words("panel/job", kMaterials), {0, -121}, tall::kWidth);
  tall::Requirements(page, panel.requirements, -202,
                     [&panel](int slot) { return HANDLER(panel, OnClickMaterial, slot); });

  // Both callbacks belong to the shared panel type, so the slider and the button work alike in the
  // workshop and the kitchen.
  const Footer footer = AddFooter(page, HANDLER(panel, OnSliderValueChanged).call, HANDLER(panel, OnClickCraft), icon);
  panel.craftRepeatSlider = &footer.slider;
  panel.txt_CostTime = &footer.time;
  panel.txt_CostEnergy = &footer.energy;
  panel.txt_CraftRepeat = &footer.caption;
}

// A side camp differs by one more tab, placed before the others. The page below is the same one
// for all tabs.
void BuildWorkshop(SceneObject& root, bool sideCamp) {
  using enum UI_CraftingPanel::Tab;
  auto& panel = root.Add<UI_CraftingPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words("crafting/panel", kWorkshop));
  const auto select = [&panel](int tab) { return HANDLER(panel, OnClickTab, tab); };
  std::vector<tall::Tab> tabs = {
      {kMaterialsTab, {select(kMaterialsTab), kit::Words("crafting/panel", kGoods), "Item/8"}},
      {kToolsTab, {select(kToolsTab), kit::Words("crafting/panel", kTools), "Item/11"}}};
  // Inserted at the front, so in a side camp this is also the tab that firstTab names.
  if (sideCamp) tabs.insert(tabs.begin(), tall::CampTab(kCampTab, select(kCampTab), true));
  // Read before the tabs are moved into the next call, after which the vector can't be relied on.
  panel.firstTab = tabs.front().index;
  tall::Tabs(body, panel.tabs, std::move(tabs));
  AddRecipePage(body, panel, "Icon/Craft");
}

void AddLunchboxSlots(SceneObject& page, UI_KitchenPanel& panel) {
  for (int i = 0; i < kLunchboxSlots; ++i) {
    // Four slots to a row, 102 apart, with the second row 120 lower. Slot 5 is the second of the
    // lower row, at {-157, -202}.
    const Vec2 at = Vec2(-259, -82) + Vec2(i % 4 * 102, i / 4 * -120);
    const kit::Amount cell = kit::ItemCell(page, at, {96, 114});
    kit::Pressable(cell.root, HANDLER(panel, OnClickMaterialSlot, i));
    auto& slot = cell.root.Add<UI_PackingSlot>();
    slot.img_ItemIcon = &cell.icon;
    slot.txt_Count = &cell.text;
    // Slots are added in the order of the index that their handlers pass, so OnClickMaterialSlot
    // can use it to find the slot in this list.
    panel.willPackSlotList.emplace_back(&slot);
  }
}

// Builds the page where foods are picked from the tray, gathered in the slots and packed. Its
// footer has callbacks and fields apart from those of the recipe page, because both pages exist at
// the same time in one panel.
void AddLunchboxPage(SceneObject& page, UI_KitchenPanel& panel) {
  kit::Heading(page, kit::Words("kitchen/panel", kPickFoods), {0, 346}, tall::kWidth);
  panel.itemSlotTemplate = ObjectTemplate::Load("UI/ItemSlot");
  SceneObject& tray = kit::Cell(page, {0, 174}, {tall::kWidth, 300}).Object();
  panel.invenSlotParent = tall::List(tray, 143, -143, 5, 8).content;
  // Lies over the list in the same tray and is left visible, so the panel has to hide it when
  // there is food to show.
  panel.go_NoFood = &tray.AddChild("NoFood");
  kit::IconOnDisc(*panel.go_NoFood, "Icon/Cook", {0, 55}, 120);
  kit::Label(*panel.go_NoFood, kit::Words("kitchen/panel", kNoFood), {0, -65}, {540, 100});

  kit::Heading(page, kit::Words("kitchen/panel", kInTheBox), {-106, -2}, 402);
  panel.txt_PackingInputEnergy = &kit::IconAmount(page, "Icon/Energy", "", {208, -2}).text;
  AddLunchboxSlots(page, panel);

  SceneObject& result = kit::Cell(page, {208, -142}, {198, 234}).Object();
  panel.img_PackingOutput = &kit::IconOnDisc(result, "", {0, 48}, 116);
  // Shares its place with the picture of the output, so the panel should show it only while there
  // is no result. It is kept as an object, to be switched on and off.
  panel.go_needMoreFood = &kit::Icon(result, "UI/Question", {0, 48}, 72).Object();
  panel.txt_PackingOutputName = &kit::Label(result, "", {0, -40}, {182, 54}, 23);
  panel.txt_PackingOutputEnergy = &kit::IconAmount(result, "Icon/Energy", "", {0, -88}, 24).text;

  const Footer footer =
      AddFooter(page, HANDLER(panel, OnPackingSliderChange).call, HANDLER(panel, OnClickPacking), "Item/84");
  panel.packingRepeatSlider = &footer.slider;
  panel.txt_PackingCostTime = &footer.time;
  panel.txt_PackingCostEnergy = &footer.energy;
  panel.txt_PackingRepeat = &footer.caption;
}

void BuildKitchen(SceneObject& root, bool sideCamp) {
  // By tab: a dish, the three tools that have recipes of their own, and a lunchbox.
  constexpr std::string_view kTabIcons[] = {"Item/21", "Item/17", "Item/18", "Item/19", "Item/84"};
  constexpr int kCampTab = UI_KitchenPanel::kCampTab;
  auto& panel = root.Add<UI_KitchenPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words("kitchen/panel", kKitchen));
  std::vector<tall::Tab> tabs;
  // Goes in first, which makes it the opening tab. The others keep their numbers because each tab
  // carries its own index and doesn't depend on its place in the row.
  if (sideCamp) tabs.push_back(tall::CampTab(kCampTab, HANDLER(panel, OnClickTab, kCampTab), false));
  for (int tab = 0; tab < std::ssize(kTabIcons); ++tab) {
    // The number picks the icon and is also what OnClickTab receives, so the icons must stay in
    // the order of the tabs: 0 is a dish and 4 is the lunchbox. These tabs have no words.
    tabs.push_back({tab, {HANDLER(panel, OnClickTab, tab), "", kTabIcons[tab]}});
  }
  // Has to be read while the vector still holds the tabs, as the next line moves them away.
  panel.firstTab = tabs.front().index;
  tall::Tabs(body, panel.tabs, std::move(tabs));

  // The recipes and the lunchbox are two pages over the same body. Both are left active here, and
  // the panel shows the one that fits the chosen tab.
  panel.go_NormalPanel = &body.AddChild("Recipes");
  AddRecipePage(*panel.go_NormalPanel, panel, "Icon/Cook");
  // The list exists only after AddRecipePage has stored it, so the callback can't be set earlier.
  // The workshop doesn't set one.
  panel.recipeList->onScrolled = HANDLER(panel, OnScrollValueChanged).call;
  panel.go_DosirakPanel = &body.AddChild("Lunchbox");
  AddLunchboxPage(*panel.go_DosirakPanel, panel);
}

// A template's builder takes the root alone, so a small lambda fixes the choice between the main
// camp and a side camp for each name.
const TemplateRegistration kWorkshopPanel("UI/WorkShop", [](SceneObject& root) { BuildWorkshop(root, false); });
const TemplateRegistration kSideWorkshopPanel("UI/WorkShop_Mini", [](SceneObject& root) { BuildWorkshop(root, true); });
const TemplateRegistration kKitchenPanel("UI/Kitchen", [](SceneObject& root) { BuildKitchen(root, false); });
const TemplateRegistration kSideKitchenPanel("UI/Kitchen_Mini", [](SceneObject& root) { BuildKitchen(root, true); });

}  // namespace
