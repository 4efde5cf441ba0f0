/*
 * Keeps a global list of colliders and answers which one lies at a point and which ones a moving
 * body has met. Colliders add themselves in OnCreate, and All hands out the active ones.
 * TriggerBody sweeps the line from its last position to the present one and reports each collider
 * that it did not touch the time before.
 */
#include "platform/physics/collider.h"

namespace {
std::vector<Ref<Collider>> g_colliders;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // A body that has not moved gives a segment of no length; the 0 avoids dividing by zero and
  // measures from `from`.
  return glm::distance(point, Lerp(from, to, lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0));
}

void Notify(SceneObject& object, SceneObject& other) {
  // Goes by index and reads the size anew each time, as OnContact may add components during the
  // loop.
  for (std::size_t i = 0; i < object.Components().size(); ++i) object.Components()[i]->OnContact(other);
}
}  // namespace

void ReportContact(SceneObject& first, SceneObject& second) {
  Notify(first, second);
  Notify(second, first);
}

void Collider::OnCreate() {
  // References to destroyed colliders are cleared out here, which keeps the list from growing
  // without end.
  std::erase_if(g_colliders, [](const Ref<Collider>& collider) { return !collider; });
  g_colliders.emplace_back(this);
}

std::vector<Ref<Collider>> Collider::All() {
  // A copy, so a caller can loop over it while its handlers create colliders and change the global
  // list.
  std::vector<Ref<Collider>> live = g_colliders;
  std::erase_if(live, [](const Ref<Collider>& collider) { return !collider || !collider->IsActiveAndEnabled(); });
  return live;
}

Collider* Collider::At(Vec2 worldPoint) {
  Collider* nearest = nullptr;
  float nearestDistance = 0;
  for (const Ref<Collider>& collider : All()) {
    const float distance = glm::distance(worldPoint, Vec2(collider->Object().Position()));
    // A point exactly on the rim counts as inside. At equal distances the collider listed first
    // wins.
    if (distance > collider->radius || (nearest && distance >= nearestDistance)) continue;
    nearest = collider;
    nearestDistance = distance;
  }
  return nearest;
}

void TriggerBody::OnActivate() {
  // Without this the first sweep would run from where the body was last active and touch
  // everything between.
  last_ = Object().Position();
  touching_.clear();
}

void TriggerBody::TouchAlongTheWay() {
  if (Object().IsBeingDestroyed()) return;
  const Vec2 position = Object().Position();
  const Vec2 from = std::exchange(last_, position);
  const std::vector<Ref<Collider>> before = std::exchange(touching_, {});
  for (const Ref<Collider>& other : All()) {
    // Radii of 0.5 and 1 touch when the other centre is within 1.5 of the path, so a fast body
    // cannot jump over a small one.
    if (other == this || DistanceToSegment(other->Object().Position(), from, position) > radius + other->radius)
      continue;
    touching_.push_back(other);
    // A touch that lasts is reported once; the two must be apart for one sweep before it is
    // reported again.
    if (std::find(before.begin(), before.end(), other) == before.end()) ReportContact(Object(), other->Object());
  }
}
