// Leads a new player through the first minutes: the chief cat explains a step, then the screen is locked down to the
// one thing to tap. It exists in the main camp until the tutorial has ended, and never again after that.
#pragma once

#include "platform/scene/scene_component.h"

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
  void StartTutorial();

  // What the rest of the game reports. At a step that is not waiting for it, each does nothing.
  void OnTreeCollectSuccess();
  void OnClearQuest();
  void OnCloseQuest();
  void OnHideCraft();
  void OnWorkerUIDestroy();
  void OnItemSelectFinish();
  void OnHideBuild();

  bool isDontDestroy = false;
  int tutorialProgress = 0;
};
