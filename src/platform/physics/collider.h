// Round trigger areas: what lies at a point, and what a moving body touches. Switch one off with `enabled`.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

class Collider : public SceneComponent {
 public:
  explicit Collider(float worldRadius) : radius(worldRadius) {}

  void OnCreate() override;

  // The nearest collider that holds the point.
  static Collider* At(Vec2 worldPoint);
  // Those that are switched on and active.
  static std::vector<Ref<Collider>> All();

  float radius;
};

// A collider that is moved about. Both objects get OnContact when it begins to touch another, anywhere along its way.
class TriggerBody final : public Collider {
 public:
  using Collider::Collider;

  void OnActivate() override;
  void OnDeactivate() override { TouchAlongTheWay(); }
  void OnFrame() override { TouchAlongTheWay(); }

 private:
  void TouchAlongTheWay();

  Vec2 last_;
  std::vector<Ref<Collider>> touching_;
};

// Calls OnContact on every component of both.
void ReportContact(SceneObject& first, SceneObject& second);
