// Leads a new player through the first minutes: the chief cat explains a step, then the screen is locked down to the
// one thing to tap. It exists in the main camp until the tutorial has ended, and never again after that.
#pragma once

#include <optional>
#include <string>

#include "items/item.h"
#include "platform/scene/scene_object.h"
#include "ui/bubble_event.h"

enum class BuildingObjectType;

class TutorialManager final : public SceneComponent {
 public:
  static inline Ref<TutorialManager> instance;

  static bool isTutorialEnd() { return !instance; }
  // Whether the open panel must refuse to close, because the step still needs it.
  static bool IsHoldingPanel() { return instance && instance->isDontDestroy; }
  // For a panel whose part in the step is done.
  static void ReleasePanel() {
    if (instance) instance->isDontDestroy = false;
  }

  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;
  void StartTutorial();
  // Does what the step asked for and goes on to the next.
  void OnClickTutorialClicker();

  // What the rest of the game reports. At a step that is not waiting for it, each does nothing.
  void OnTreeCollectSuccess();
  void OnClearQuest();
  void OnCloseQuest();
  void OnHideCraft();
  void OnWorkerUIDestroy();
  void OnItemSelectFinish();
  void OnHideBuild();

  bool isDontDestroy = false;
  // A TutorialStep.
  int tutorialProgress = 0;
  // The invisible button that is laid over whatever the step wants tapped.
  Ref<SceneObject> tutorialClicker;
  // The bubbles' parent on the map. It follows the chief as far as the view reaches.
  Ref<SceneObject> speaker;

 private:
  bool JumpTutorial();
  void LoadTutorialText(const std::optional<std::string>& msg, const BubbleEvent& endEvent);
  void ExplainStep();
  void LoadNextTutorialAction() { LoadTutorialAction(tutorialProgress); }
  void LoadTutorialAction(int progress);
  void CompleteCurrentTutorial();
  void SaveTutorialProgress() const;
  void EndTutorial();
  void TutorialOnGetItem(Item item);
  void OnBuildSuccess(BuildingObjectType bt);
  Routine ItemCatchChecker();
  void ClearScreen();

  void FollowChief() const;
  void PlaceClicker();
  void GuideThroughPanel();
  void GuidePlacement() const;
  void PointAt(const SceneObject* target, bool isSwipeType = false) const;
  Vec2 CanvasPosition(const SceneObject& object) const;

  // The quest of the step has been claimed.
  bool clearFirst = false;
  bool clearSecond = false;
  bool firstCraft = true;
  // The paw shows the way through the panel that the step opened.
  bool isWaitingPanel = false;
};
