// The templates of the build panel, one for each camp.
#include "buildings/building_ids.h"
#include "content/templates/panels/tall_panel.h"
#include "panels/ui_build_panel.h"
#include "world/world.h"

namespace {

using enum UI_BuildPanel::Tab;
using Camp = World::WorldType;

using tall::kWidth;

constexpr int kColumns = 4;
constexpr float kGap = 12;
// Four cells and the three gaps between them fill the width exactly.
constexpr float kCellSize = (kWidth - (kColumns - 1) * kGap) / kColumns;
// The distance between the camps' values of newAddValue. Keys counted up from it stay apart
// between camps as long as a camp uses fewer than 1000.
constexpr int kKeysPerCamp = 1000;

struct TabRow {
  UI_BuildPanel::Tab tab;
  // How many recipes of the tab get a cell. AddCategory asks RecipeAt for each index from 0 to one
  // less than this.
  int entries;
  // Of "build/tab".
  int titleRow;
};

constexpr TabRow kDecorationTab{kDecorations, 36, 2};

// In the order they are shown. The first is the one that opens.
std::vector<TabRow> TabsOf(Camp camp) {
  // The special tab has its own title row in each camp, 3 to 6, while the decorations are the same
  // everywhere. The last return serves the snow mountain.
  if (camp == Camp::Main) return {{kLodgings, 10, 0}, {kFacilities, 6, 1}, kDecorationTab, {kSpecial, 3, 3}};
  if (camp == Camp::Cave) return {{kSpecial, 14, 4}, kDecorationTab};
  if (camp == Camp::Playground) return {{kSpecial, 12, 5}, kDecorationTab};
  return {{kSpecial, 11, 6}, kDecorationTab};
}

// The recipe tables are not grouped by family, but the ids nearly are. The gold statues lead the decorations, since
// that tab opens on them.
int ShelfPlace(PlacableObjectID id) {
  using enum PlacableObjectID;
  // Ids from Flower_Nyangson upwards all get the place of Flower_Sunflower. They tie there, and
  // the stable sort leaves them in recipe order.
  if (id >= StatueGN && id <= StatueGB) return 0;
  return static_cast<int>(id >= Flower_Nyangson ? Flower_Sunflower : id);
}

// The index is the recipe's place in its tab, not the cell's place on the shelf. It is bound into
// the handler, so sorting the cells does not change what a press selects.
UI_BuildElement AddEntry(UI_BuildPanel& panel, SceneObject& list, int index, PlacableObjectID id) {
  Image& cell = kit::SelectableCell(list, {}, Vec2(kCellSize));
  kit::Pressable(cell.Object(), HANDLER(panel, OnClickBuilding, index));
  Image& icon = kit::IconOnDisc(cell.Object(), BuildingPath(id), {}, kCellSize - 14);
  // The padlock's centre is 28 in from the right and bottom edges, which leaves 7 around its
  // 42-wide picture. It starts hidden, and the panel gets a pointer with which to show it.
  SceneObject& padlock = kit::Icon(cell.Object(), "UI/Lock", Vec2(1, -1) * (kCellSize / 2 - 28), 42).Object();
  padlock.SetActive(false);
  return {&cell, &icon, &padlock};
}

void AddCategory(UI_BuildPanel& panel, SceneObject& body, const TabRow& row) {
  ScrollView& list = kit::List(body, {0, 182}, {kWidth, 404}, kColumns, Vec2(kGap));
  UI_BuildCategory& category = panel.buildCategory[row.tab];
  // The elements are sized before any cell exists, because the loop below fills them out of order.
  category = {&list.Object(), std::vector<UI_BuildElement>(row.entries)};

  std::vector<std::pair<int, PlacableObjectID>> entries;
  entries.reserve(row.entries);
  for (int index = 0; index < row.entries; ++index)
    entries.emplace_back(index, panel.RecipeAt(row.tab, index).outputId);
  // The remaining tabs keep the order of their recipes.
  if (row.tab == kLodgings || row.tab == kDecorations) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](auto a, auto b) { return ShelfPlace(a.second) < ShelfPlace(b.second); });
  }
  // Cells join the list in shelf order but are stored by recipe index. If recipe 5 sorts first,
  // its cell leads the list and is still elements[5].
  for (const auto& [index, id] : entries) category.elements[index] = AddEntry(panel, *list.content, index, id);
  tall::FillVacancies(list, kCellSize);
}

void AddDetails(UI_BuildPanel& panel, SceneObject& body) {
  panel.txt_Name = &kit::Heading(body, "", {0, -50}, kWidth);
  panel.txt_Name->fontSize = 30;
  panel.txt_Name->color = Palette::kSun;
  panel.txt_Explain = &kit::Label(body, "", {0, -170}, {kWidth, 188}, 24, Align::Left);
  panel.txt_Explain->verticalAlign = VerticalAlign::Top;

  constexpr float kSlotsY = -330;
  tall::Requirements(body, panel.requirements, kSlotsY,
                     [&panel](int slot) { return HANDLER(panel, OnClickMaterial, slot); });
  // The hint has the same centre and height as the requirement slots, so it takes their place. The
  // panel keeps a pointer to it to switch between the two.
  SceneObject& hint = kit::Cell(body, {0, kSlotsY}, {kWidth, tall::kRequirementSize.y}).Object();
  kit::Label(hint, kit::Words("build/button", 1), {}, hint.size - Vec2(40, 16)).color = Palette::kSand;
  panel.purchaseOnlyHint = &hint;
}

void AddButtons(UI_BuildPanel& panel, SceneObject& body) {
  // The tutorial points at (240, -450) for the build button.
  constexpr float kY = -450;
  // The three parts span -308 to -180, -168 to 64 and 76 to 308, with gaps of 12. Widening one
  // means moving its neighbours, and the build button has to stay under the tutorial's pointer.
  constexpr Vec2 kButtonSize{232, 100};
  SceneObject& energy = kit::Cell(body, {-244, kY}, {128, kButtonSize.y}).Object();
  panel.txt_Energy = &kit::IconAmount(energy, "Icon/Energy", "", {}, 30).text;
  const kit::ButtonParts purchase = tall::CaptionedPrice(
      body, HANDLER(panel, OnClickPurchase), kit::Words("buymap/button"), "", {-52, kY}, kButtonSize, kit::Face::Amber);
  panel.img_Cone = purchase.icon;
  panel.txt_Price = purchase.label;
  panel.btn_Build = &kit::TextButton(body, HANDLER(panel, OnClickBuild), kit::Words("build/button", 0), {192, kY},
                                     kButtonSize, kit::Face::Green, "Icon/Build")
                         .button;
}

void BuildPanel(SceneObject& root, Camp camp) {
  const std::vector<TabRow> rows = TabsOf(camp);
  auto& panel = root.Add<UI_BuildPanel>();
  panel.firstOpenTap = rows.front().tab;
  panel.newAddValue = kKeysPerCamp * static_cast<int>(camp);
  panel.tintsLockedEntries = camp != Camp::SnowMountain;
  SceneObject& body =
      kit::Panel(root, HANDLER(panel, DestroySelf), kit::Words("build/text", 0), kit::kLargestBoard, {0, -10}).body;

  std::vector<tall::Tab> tabs;
  for (const TabRow& row : rows) {
    // MakeHandler copies this number into the callback and also prints it into the control's name,
    // so play scripts depend on the tab values.
    const int tab = row.tab;
    tabs.push_back({tab, {HANDLER(panel, OnClickBuildTab, tab), kit::Words("build/tab", row.titleRow)}});
    AddCategory(panel, body, row);
  }
  tall::Tabs(body, panel.tabs, std::move(tabs), 428);
  AddDetails(panel, body);
  AddButtons(panel, body);
}

void RegisterBuildPanels() {
  for (const Camp camp : {Camp::Main, Camp::Cave, Camp::Playground, Camp::SnowMountain}) {
    // The camp is captured by value, since the builder runs long after the loop has ended.
    ObjectTemplate::Register(std::string("UI/Build_") + World::NameOf(camp),
                             [camp](SceneObject& root) { BuildPanel(root, camp); });
  }
}

const TemplateRegistration kRegistration(RegisterBuildPanels);

}  // namespace
