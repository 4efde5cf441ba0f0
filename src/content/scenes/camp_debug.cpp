// The developer's buttons. No player sees them, so their labels are not translated.
#include "content/scenes/camp_parts.h"
#include "content/templates/kit/kit.h"
#include "core/debug_manager.h"
#include "platform/widgets/layout.h"

namespace {

constexpr std::string_view kGridCell = "Debug/GridCell";

void AddButtons(DebugManager& debug, SceneObject& panel) {
  const std::pair<kit::Handler, const char*> buttons[] = {
      {HANDLER(debug, OnClickPine), "Pine +"},         {HANDLER(debug, OnClickGold), "Gold +"},
      {HANDLER(debug, OnClickDia), "Dia +"},           {HANDLER(debug, OnClickGetItem), "Items +"},
      {HANDLER(debug, OnClickReputation), "Rep +"},    {HANDLER(debug, OnClickDonation), "Donate +"},
      {HANDLER(debug, OnClickCampLevelUp), "Camp Lv"}, {HANDLER(debug, OnClickWorkerLevelUp), "Cat Lv"},
      {HANDLER(debug, OnClickResearch), "Research"},   {HANDLER(debug, OnClickAdPlusOne), "Ads +1"},
      {HANDLER(debug, OnClickAdPlusTen), "Ads +10"},   {HANDLER(debug, MoreGameBtnClick), "Promo 0"},
      {HANDLER(debug, OnClickGrid), "Grid"},           {HANDLER(debug, OnClickNight), "Night"},
      {HANDLER(debug, OnClickSpeed), "Speed"},
  };
  constexpr Vec2 kSize{120, 64};
  // No position is given, since the GridLayout that AddDebugPanel puts on the panel arranges the
  // buttons. Their order in the list is the order in which they become children.
  for (const auto& [handler, label] : buttons) kit::TextButton(panel, handler, label, {}, kSize, kit::Face::Dark);
  // These two stand apart from the list because each has a face of its own. They are added last
  // and so follow the others in the grid.
  kit::TextButton(panel, HANDLER(debug, OnClickExit), "Hide", {}, kSize, kit::Face::Wood);
  kit::TextButton(panel, HANDLER(debug, OnClickReset), "Wipe", {}, kSize, kit::Face::Coral);
}

// The template is registered when the program starts, so its name can be handed to the debug
// manager later. A cell is a little smaller than one unit, which leaves a gap of 0.06 between
// neighbours one unit apart.
const TemplateRegistration kCell(std::string(kGridCell), [](SceneObject& root) {
  root.size = Vec2(0.94f);
  root.Add<Image>(Colors::kClear).sorting = {SortingLayer::Floor, 100};
});

}  // namespace

void AddDebugPanel(const CampScene& scene) {
  auto& debug = scene.managers.Add<DebugManager>();
  debug.template_Gizmo = kGridCell;
  debug.gizmoParent = &SceneObject::Create("DebugGrid");

  debug.nightOverlay = &SceneObject::Create("DebugNight");
  // Four times the grid size, so the shade reaches well past the grid.
  debug.nightOverlay->size = Vec2(4 * World::gridSize);
  debug.nightOverlay->Add<Image>(Color{0, 0, 0.3f, 0.6f}).sorting = {SortingLayer::Night, 100};
  // The night starts switched off, and the manager keeps the pointer to switch it on.
  debug.nightOverlay->SetActive(false);

  SceneObject& panel = scene.canvas.AddChild("DebugPanel", {0, -150}).Anchor({0.5f, 1});
  // Anchor and pivot are both the middle of the top edge, so the panel hangs 150 units below the
  // top and grows downwards as buttons are added.
  panel.pivot = {0.5f, 1};
  // Under the heads-up display and the panels, which it must not cover.
  panel.MoveToBack();
  AddButtons(debug, panel);
  panel.Add<GridLayout>(4, Vec2(4, 2));
  debug.debugPanel = &panel;
}
