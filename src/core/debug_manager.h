// The developer's buttons, which change the game's state at once. A camp scene has one only when the game was started
// with --debug.
#pragma once

#include <string_view>

#include "platform/scene/scene_component.h"

class DebugManager final : public SceneComponent {
 public:
  static inline Ref<DebugManager> instance;
  // Once set, walking characters draw their paths until the game ends.
  static inline bool showGrid = false;
  static bool ShowGrid() { return showGrid; }

  void OnCreate() override { instance = this; }

  void OnClickGrid();
  void OnClickNight();
  void OnClickExit();
  void OnClickPine();
  void OnClickGold();
  void OnClickDia();
  void OnClickWorkerLevelUp();
  void OnClickCampLevelUp();
  void OnClickSpeed();
  void MoreGameBtnClick();
  void OnClickReset();
  void OnClickGetItem();
  void OnClickReputation();
  void OnClickDonation();
  void OnClickResearch();
  void OnClickAdPlusOne();
  void OnClickAdPlusTen();

  Ref<SceneObject> debugPanel;
  Ref<SceneObject> nightOverlay;
  // The resource path of one cell of the grid overlay, and where the cells go.
  std::string_view template_Gizmo;
  Ref<SceneObject> gizmoParent;

 private:
  void LoadDebugGrid();
};
