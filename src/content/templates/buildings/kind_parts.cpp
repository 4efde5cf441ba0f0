/*
 * Turns the named points of a building's drawing into child objects, and hangs seats, smoke, steam
 * and sale boards on a building. DrawingOf finds the sprite through the id of the enclosing
 * BuildingObject, so a builder has to call AddKind before it uses the helpers that look up points.
 * Seats, covers and steam share one depth scale, on which a lower z is nearer to the viewer.
 */
#include "content/templates/buildings/kind_parts.h"

#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

const Sprite& DrawingOf(const SceneObject& object) {
  // The search upwards has to count the object itself, since AddAtPoint passes the building's
  // root.
  return *Sprites::Load(BuildingPath(object.GetInParents<BuildingObject>()->id));
}

SceneObject& AddAtPoint(SceneObject& parent, std::string_view point, float depth) {
  SceneObject& root = parent.GetInParents<BuildingObject>()->Object();
  // Points are measured from the picture's origin, so the position of a part is taken off again.
  // With a part at {1, 0.5}, the point {1.5, 2} becomes {0.5, 1.5} inside it. Only one level is
  // undone, which is why a deeper parent would misplace the child.
  const Vec2 parentSpot = &parent == &BuildingPicture(root) ? Vec2(0) : Vec2(parent.localPosition);
  SceneObject& child = parent.AddChild(std::string(point));
  child.localPosition = ToVec3(DrawingOf(root).Point(point) - parentSpot, depth);
  return child;
}

std::vector<Ref<SceneObject>> AddSeats(SceneObject& parent) {
  // Enough to put the nearer of two seats in front.
  constexpr float kDepthPerCell = 0.01f;
  std::vector<Ref<SceneObject>> seats;
  // Stops at the first missing number: a drawing with seat0, seat1 and seat3 yields two seats, and
  // one without seat0 yields none.
  while (true) {
    const std::string name = "seat" + std::to_string(seats.size());
    const std::optional<Vec2> point = DrawingOf(parent).FindPoint(name);
    if (!point) return seats;
    // A lower seat gets a lower z and comes in front: y 0.5 gives -0.095 and y 1.5 gives -0.085.
    seats.emplace_back(&AddAtPoint(parent, name, kSeatDepth + kDepthPerCell * point->y));
  }
}

void ShrinkSitters(const std::vector<Ref<SceneObject>>& seats) {
  for (const Ref<SceneObject>& seat : seats) seat->SetScale(0.78f);
}

SceneObject& AddHiddenPart(SceneObject& root, std::string_view part, float depth) {
  SceneObject& object = AddBuildingPart(root, part, depth);
  object.SetActive(false);
  return object;
}

SceneObject* AddChimneyWisp(SceneObject& parent) {
  // The null goes on to the caller, so whoever keeps the result must allow for a drawing without
  // smoke.
  if (!DrawingOf(parent).FindPoint("smoke")) return nullptr;
  SceneObject& chimney = AddAtPoint(parent, "smoke");
  chimney.Add<ParticleEmitter>(ParticleSettings{.sprite = "Building/Center/puff",
                                                .perSecond = 0.9f,
                                                .playOnCreate = true,
                                                .seconds = {2.2f, 2.8f},
                                                .direction = {80, 95},
                                                .speed = {0.45f, 0.6f},
                                                .acceleration = {0.12f, 0},
                                                .scale = {0.35f, 0.5f},
                                                .growth = 2.2f,
                                                .spin = {-12, 12},
                                                .colors = {Colors::kWhite.WithAlpha(0.75f)}});
  return &chimney;
}

void AddSteam(SceneObject& at, float width) {
  // Just in front of the covering parts, at -0.35.
  at.localPosition.z = kCoverDepth - 0.05f;
  // The rate grows with the width: 1.2 gives 0.86 puffs a second and 4.5 gives 1.85.
  at.Add<ParticleEmitter>(ParticleSettings{.sprite = "Effect/Steam",
                                           .perSecond = 0.5f + 0.3f * width,
                                           .playOnCreate = true,
                                           .seconds = {1.8f, 2.6f},
                                           .area = {width, 0.4f},
                                           .direction = {85, 95},
                                           .speed = {0.35f, 0.55f},
                                           .scale = {0.5f, 0.8f},
                                           .growth = 1.5f,
                                           .colors = {Colors::kWhite.WithAlpha(0.6f)}});
}

SceneObject& AddForSaleLook(SceneObject& root, Vec2 signSpot) {
  SceneObject& closed = AddBuildingPart(root, "closed");
  // The sign hangs on the boards, so switching the returned object off hides both.
  closed.AddChild("Sign", signSpot).Add<SpriteRenderer>("Building/SiteForSale");
  return closed;
}
