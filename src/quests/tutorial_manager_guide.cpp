// Keeping the bubble in view, and the paw on the very thing to tap, whatever the shape of the screen.
#include "buildings/building_object.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "platform/input/pointer_router.h"
#include "platform/render/camera.h"
#include "platform/render/draw_modifiers.h"
#include "platform/scene/object_template.h"
#include "quests/tutorial_manager.h"
#include "quests/tutorial_pointer.h"
#include "quests/tutorial_steps.h"
#include "ui/ui_manager.h"
#include "ui/ui_save_memory_panel.h"
#include "world/world.h"

using namespace TutorialStep;

namespace {

// What must be in view around the speaker's feet, in cells: the bubble's tail, its page and the top bar.
constexpr Rect kBubbleReach{{-1.6f, 1}, {1.6f, 11}};
constexpr Vec2 kSmallestClicker{120, 120};

struct PanelControl {
  int step;
  std::string_view panel;
  std::string_view control;
};

constexpr PanelControl kPanelControls[] = {
    {SelectCentre, "Quest", "OnClickFinish"}, {Craft, "WorkShop", "OnClickCraft"},
    {Feed, "Worker", "OnClickEat"},           {Feed, "ItemSelect", "OnClickSlot/0"},
    {SecondQuest, "Quest", "OnClickFinish"},  {Build, "Build_Main", "OnClickBuild"},
};

SceneObject* OpenPanel() {
  SceneObject* object = UIManager::instance->currentPanelObject;
  const UI_SaveMemoryPanel* panel = object ? object->Get<UI_SaveMemoryPanel>() : nullptr;
  return panel && !panel->IsClosing() ? object : nullptr;
}

bool IsUncovered(const SceneObject& control) {
  const SceneObject* hit = PointerRouter::HitTest(Camera::main->WorldToScreen(control.Position())).object;
  return hit && hit->IsWithin(control);
}

}  // namespace

void TutorialManager::OnFrame() {
  if (instance != this) return;
  FollowChief();
  // The back key has closed the menu that holds the workshop's button.
  if (tutorialProgress == OpenWorkshop && !World::instance->currentSelectedNode) LoadTutorialAction(SelectCentre);
  if (tutorialClicker->IsActive()) PlaceClicker();
  if (isWaitingPanel) GuideThroughPanel();
}

void TutorialManager::FollowChief() const {
  const Rect view = Camera::main->View();
  const Vec2 chief = WorkerManager::instance->Ceo()->Object().Position();
  speaker->SetPosition(Vec2(Clamp(chief.x, view.min.x - kBubbleReach.min.x, view.max.x - kBubbleReach.max.x),
                            Clamp(chief.y, view.min.y - kBubbleReach.min.y, view.max.y - kBubbleReach.max.y)));
}

Vec2 TutorialManager::CanvasPosition(const SceneObject& object) const {
  return Object().WorldTransform().Inverse().Point(object.WorldRect().Centre());
}

void TutorialManager::PointAt(const SceneObject* target, bool isSwipeType) const {
  if (target) {
    TutorialPointer_UI::instance->SetActive(CanvasPosition(*target), isSwipeType);
  } else {
    TutorialPointer_UI::instance->Hide();
  }
}

void TutorialManager::PlaceClicker() {
  const TutorialStepRow& row = TutorialRow(tutorialProgress);
  const SceneObject* control = row.control ? &(UIManager::instance->groups.*row.control)->Object() : nullptr;
  tutorialClicker->localPosition = ToVec3(control ? CanvasPosition(*control) : row.at.value_or(Vec2{}));
  // It covers the whole control, so that no tap can reach that instead.
  tutorialClicker->size = control ? glm::max(kSmallestClicker, control->RectSize() * 1.3f) : kSmallestClicker;
  PointAt(tutorialClicker);
}

void TutorialManager::GuideThroughPanel() {
  const SceneObject* panel = OpenPanel();
  if (!panel) return tutorialProgress == Build ? GuidePlacement() : PointAt(nullptr);

  const bool claimed =
      (tutorialProgress == SelectCentre && clearFirst) || (tutorialProgress == SecondQuest && clearSecond);
  for (const PanelControl& wanted : kPanelControls) {
    if (claimed || wanted.step != tutorialProgress || wanted.panel != TemplateName(*panel)) continue;
    return PointAt(panel->Find(wanted.control));
  }
  // It has done its part, or the player has strayed into it.
  isDontDestroy = false;
  PointAt(panel->Find("DestroySelf"));
}

void TutorialManager::GuidePlacement() const {
  const BuildingObject* tent = UIManager::instance->currentBuildTarget;
  if (!tent || !Camera::main->View().Contains(tent->Object().Position())) {
    // The placement was refused, given up or scrolled away from, and starts over at the build button.
    return PointAt(&UIManager::instance->groups.build->Object());
  }
  const SceneObject* okay = tent->Object().Find("OnClickButton/true");
  const bool canConfirm = tent->IsPlacable() && okay && IsUncovered(*okay);
  PointAt(canConfirm ? okay : &tent->Object(), !canConfirm);
}
