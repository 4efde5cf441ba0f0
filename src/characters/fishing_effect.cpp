/*
 * Places the float on the water and, frame after frame, moves the first point of the line to the
 * tip of the rod.
 */
#include "characters/fishing_effect.h"

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"

void FishingEffect::Active(Vec3 water, SceneObject& heldRod) {
  // RodTip reads this, so it is set before the line gets its points.
  rod = &heldRod;
  const Vec3 surface = ToVec3(water, water.y);
  Object().SetPosition(surface);
  rodString->points = {RodTip(), surface};
  StartRoutine(FollowRodRoutine());
}

Vec3 FishingEffect::RodTip() const {
  const Sprite* picture = rod->Get<SpriteRenderer>()->sprite;
  const std::optional<Vec2> tip = picture ? picture->FindPoint("tip") : std::nullopt;
  return tip ? ToVec3(rod->WorldTransform().Point(*tip), rod->Position().z) : rod->Position() + rodOffset;
}

// The loop ends when the rod is gone; the end at the float stays put.
Routine FishingEffect::FollowRodRoutine() {
  while (rod) {
    rodString->points[0] = RodTip();
    co_await NextFrame();
  }
}
