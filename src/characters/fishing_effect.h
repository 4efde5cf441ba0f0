// The line from a rod to its float. It lives from the cast until the angler's next pose.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class LineRenderer;

class FishingEffect final : public SceneComponent {
 public:
  // Where the line starts on a rod whose picture marks no tip.
  static constexpr Vec3 rodOffset{0.4f, 0.35f, 0};

  void Active(Vec3 water, SceneObject& heldRod);

  Ref<LineRenderer> rodString;
  Ref<SceneObject> rod;

 private:
  Vec3 RodTip() const;
  Routine FollowRodRoutine();
};
