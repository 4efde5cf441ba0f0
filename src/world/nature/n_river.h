// Stands for all the water of a camp: the menu that a tap on it opens, and the jobs behind it. One for each scene.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class N_River final : public SceneComponent {
 public:
  static inline Ref<N_River> uniqueInstance;

  void OnCreate() override;
  void ShowInterface(Vec3 worldPos);
  void HideInterface();
  // Where the worker stands: the second land cell to the left of this stretch of water.
  Vec3 GetInteractionPosition(Vec3 clickedPos) const;
  void TryGetWater();
  void TryFishing();
  void TryGetIce();

  Vec3 recentClickedPos{0, 0, 0};
  // What the menu follows.
  Ref<SceneObject> clickedObj;
};
