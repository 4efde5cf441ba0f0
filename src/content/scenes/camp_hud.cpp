// Everything on a camp's two canvases, back to front.
#include "ads/social_manager.h"
#include "content/scenes/camp_parts.h"
#include "content/templates/hud/hud_parts.h"
#include "panels/ui_donation_result.h"
#include "panels/ui_worker_level_up.h"
#include "ui/grid_overlay.h"
#include "ui/safe_area_fitter.h"
#include "ui/text_emitter.h"
#include "ui/ui_camp_level_up.h"
#include "ui/ui_manager.h"

namespace {

// Both shades are built switched off, and the UIManager keeps pointers to switch them on. The
// darkness is the first child added to the canvas here, so what AddHud adds after it is drawn on
// top.
void AddWorldShades(SceneObject& canvas, UIManager& ui) {
  ui.bgDarkness = &canvas.AddChild("Darkness").Stretch();
  ui.bgDarkness->Add<Image>(Palette::kDarkInk.WithAlpha(0.3f));
  ui.bgDarkness->SetActive(false);

  ui.buildGrid = &SceneObject::Create("BuildGrid");
  GridOverlay& grid = ui.buildGrid->Add<GridOverlay>();
  grid.color = Palette::kInk.WithAlpha(0.2f);
  // One step below the default order on the floor layer, so the grid lies under things such as
  // building plots.
  grid.sorting = {SortingLayer::Floor, -1};
  ui.buildGrid->SetActive(false);
}

}  // namespace

void AddHud(const CampScene& scene) {
  UIManager& ui = scene.managers.Add<UIManager>();
  SceneObject& effects = SceneObject::Create("TextEmitter");
  TextEmitter& emitter = effects.Add<TextEmitter>();
  hud::AddEffects(effects, emitter);
  AddWorldShades(scene.canvas, ui);

  SceneObject& area = scene.canvas.AddChild("Hud").Stretch();
  area.Add<SafeAreaFitter>();
  // This group covers the top bar, the menus and the worker column. The object menu is a child of
  // the canvas itself, so fading this group leaves it alone.
  ui.groups.master = &area.Add<CanvasGroup>();
  hud::AddTopBar(area, ui, emitter, scene.type == World::WorldType::Main);
  hud::AddMenus(area, ui);
  hud::AddWorkerColumn(area, ui);
  hud::AddObjectMenu(scene.canvas, ui);
  // The emitter has to exist before the top bar, which takes it, but its space on the canvas is
  // added here so that the cones fly in front of the display and behind the panels.
  emitter.cameraSpace = &scene.canvas.AddChild("FlyingCones");
  ui.cameraSpace = &scene.canvas.AddChild("Panels").Stretch();
  ui.groups.panels = &ui.cameraSpace->Add<CanvasGroup>();
  Instantiate("UI/UpdateList", &scene.canvas);

  ui.cameraSpaceOverlay = &scene.overlay.AddChild("Dialogs").Stretch();
  hud::AddExplainBubble(scene.overlay);
  // The three dialogs are made once, and the manager keeps their components for later use.
  ui.ui_DonationResult = Instantiate("UI/DonationResult", &scene.overlay).Get<UI_DonationResult>();
  ui.ui_WorkerLevelUp = Instantiate("UI/WorkerLevelUp", &scene.overlay).Get<UI_WorkerLevelUp>();
  ui.ui_CampLevelUp = Instantiate("UI/CampLevelUp", &scene.overlay).Get<UI_CampLevelUp>();
  hud::AddNotices(scene.overlay, ui);

  // The labels are gathered after both canvases are filled. A label that is added to them further
  // down would be missing from the list.
  for (SceneObject* canvas : {&scene.canvas, &scene.overlay}) {
    const auto labels = canvas->GetAllInChildren<UITextMapping>();
    ui.txt_MainFrameMenu.insert(ui.txt_MainFrameMenu.end(), labels.begin(), labels.end());
  }

  hud::AddPromotion();
  SceneObject::Create("SocialManager").Add<SocialManager>();
  scene.managers.Add<IAPManager>();
}
