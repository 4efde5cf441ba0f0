// The research panel: the lines in a grid, and the selected one's next level under it.
#include "content/templates/panels/tall_panel.h"
#include "core/research_kind.h"
#include "panels/ui_research_element.h"
#include "panels/ui_research_panel.h"

namespace {

// The material slots and both banners share this height, so they take the same strip and are meant
// to be shown in turn.
constexpr float kMaterialsY = -244;

// The rows of "research/panel".
enum Line { kTitle, kFinishNow, kMastered, kMaterialsPaid };

constexpr std::string_view kText = "research/panel";

// The index goes into the cell's name and its icon path, and the caller adds the cells in the same
// order, so a cell's place in panel.elements matches both.
UI_ResearchElement& AddLine(SceneObject& grid, int index) {
  Image& cell = kit::SelectableCell(grid, {}, {116, 112});
  cell.blocksPointer = true;
  SceneObject& root = cell.Object();
  root.name = fmt::format("OnClickResearchSlot/{}", index);
  kit::Icon(root, fmt::format("Research/{}", index), {0, 12}, 76);
  auto& element = root.Add<UI_ResearchElement>();
  element.img_Research = &cell;
  element.txt_Level = &kit::Label(root, "", {0, -38}, {104, 28}, 21);
  return element;
}

// The size is that of the whole requirements row, so a banner can stand exactly where the slots
// do. The object is returned so that the panel can switch it.
SceneObject& AddBanner(SceneObject& body, std::string_view icon, Line line) {
  SceneObject& banner = kit::Cell(body, {0, kMaterialsY}, {tall::kWidth, tall::kRequirementSize.y}).Object();
  kit::Icon(banner, icon, {-236, 0}, 84);
  kit::Label(banner, kit::Words(kText, line), {50, 0}, {460, 90}, 28, Align::Left).color = Palette::kSun;
  return banner;
}

void AddDetails(SceneObject& body, UI_ResearchPanel& panel) {
  SceneObject& card = kit::Cell(body, {0, -49}, {tall::kWidth, 254}).Object();
  panel.txt_ResearchName = &kit::Label(card, "", {0, 95}, {574, 44}, 32);
  panel.txt_ResearchName->color = Palette::kSun;
  panel.txt_ResearchExplain = &kit::Label(card, "", {0, 4}, {574, 132}, 24);

  // The gauge, progress, time and energy hang from one object, so they can be switched together.
  // It belongs to the body, not the card, since the gauge at -142 lies on the card but the costs
  // at -335 lie below the materials.
  panel.effort = &body.AddChild("Effort");
  panel.img_Gauge = &kit::Gauge(*panel.effort, {0, -142}, {574, 38});
  panel.txt_Progress = &kit::Label(*panel.effort, "", {0, -142}, {200, 32}, 22);
  panel.txt_TimeCost = &kit::IconAmount(*panel.effort, "Icon/Time", "", {-120, -335}).text;
  panel.txt_Energy = &kit::IconAmount(*panel.effort, "Icon/Energy", "", {120, -335}).text;

  // The lambda is called only while the slots are being built, and each handler it gives carries
  // its slot number, 0 to 3.
  tall::Requirements(body, panel.materials, kMaterialsY,
                     [&panel](int slot) { return HANDLER(panel, OnClickMaterial, slot); });
  panel.levelMax = &AddBanner(body, "Icon/Crown", kMastered);
  panel.materialsSpent = &AddBanner(body, "Icon/Okay", kMaterialsPaid);
}

void BuildResearch(SceneObject& root) {
  auto& panel = root.Add<UI_ResearchPanel>();
  SceneObject& body = tall::Panel(root, HANDLER(panel, DestroySelf), kit::Words(kText, kTitle));
  // Five cells of 116 with four gaps of 8 take 612 of the list's 614, so a wider cell or gap needs
  // fewer columns.
  SceneObject& grid = *tall::List(body, tall::kTop + 2, 84, 5, 8).content;
  for (int i = 0; i < kResearchKindCount; ++i) panel.elements.emplace_back(&AddLine(grid, i));
  AddDetails(body, panel);

  // This button takes the summary's place and width but the main button's height, so that the two
  // match side by side.
  const kit::ButtonParts buy =
      tall::CaptionedPrice(body, HANDLER(panel, OnClickResearchBuy), kit::Words(kText, kFinishNow), "Icon/GoldCone",
                           tall::kSummaryAt, {tall::kSummarySize.x, tall::kMainButtonSize.y}, kit::Face::Amber);
  panel.BuyButton = &buy.button;
  panel.txt_BuyPrice = buy.label;
  // The caption is left empty here and is set through txt_ResearchButton.
  const kit::ButtonParts start = kit::TextButton(body, HANDLER(panel, OnClickResearchStart), "", tall::kMainButtonAt,
                                                 tall::kMainButtonSize, kit::Face::Green, "Icon/Research");
  panel.ResearchButton = &start.button;
  panel.txt_ResearchButton = start.label;
}

const TemplateRegistration kResearch("UI/Research", BuildResearch);

}  // namespace
