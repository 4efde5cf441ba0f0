// Rigid bodies, on Box2D. They move in the local space of the object that holds their PhysicsSpace, so a board in a
// panel plays the same however the panel is scaled.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_object.h"

class b2Body;
class b2World;

class PhysicsSpace final : public SceneComponent {
 public:
  explicit PhysicsSpace(float localUnitsPerMetre);

  void OnBegin() override { StartRoutine(StepRoutine()); }

 private:
  friend class RigidBody;

  Routine StepRoutine();
  void Step();

  float unitsPerMetre_;
  // Shared with the bodies, which may be destroyed after this component.
  std::shared_ptr<b2World> world_;
};

// A convex body on a child of a PhysicsSpace's object. It does not turn. Both objects get OnContact when two touch.
class RigidBody final : public SceneComponent {
 public:
  struct Settings {
    std::vector<Vec2> polygon;
    // In kilograms; 0 for a body that never moves.
    float mass = 0;
    float bounciness = 0;
  };

  explicit RigidBody(Settings settings) : settings_(std::move(settings)) {}
  ~RigidBody() override;

  void OnCreate() override;

  // In newtons, for one fixed step.
  void AddForce(Vec2 force);
  void MoveTo(Vec2 localPosition);
  // A frozen body stands still and nothing pushes it.
  void SetFrozen(bool frozen);
  void SetColliding(bool colliding);
  // 0 until set.
  void SetGravityScale(float scale);

 private:
  Settings settings_;
  std::shared_ptr<b2World> world_;
  b2Body* body_ = nullptr;
  float unitsPerMetre_ = 1;
};
