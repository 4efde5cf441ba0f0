// An item that hops out of its source and lies on the map until it is swept up. It is not saved.
#pragma once

#include <string_view>

#include "items/item.h"
#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class Collider;
class SpriteRenderer;

class WorldDropItem final : public SceneComponent {
 public:
  // Its object's tag, by which a press on it begins a sweep.
  static constexpr std::string_view kTag = "WorldItem";

  // It lands somewhere nearby, or at `landing`.
  void Drop(const Item& item, Vec3 start, bool isAutoGetItem);
  void Drop(const Item& item, Vec3 start, Vec3 landing, bool isAutoGetItem);
  // Adds it to the inventory, once, and sends it flying to the camp centre.
  void Get();
  void OnContact(SceneObject& /*other*/) override { Get(); }
  void SetZOrder(float y);

  Item itemInfo;
  // On only while it lies still.
  Ref<Collider> myCollider;
  // Its colour is added to the picture: black shows it plain, white flashes it.
  Ref<SpriteRenderer> spriteRenderer;
  Ref<SceneObject> shadow;

 private:
  Routine HopRoutine(Vec2 start, Vec2 landing, float timeScale);
  void FlyToCentre();

  bool safeFlag = true;
  RoutineHandle hopRoutine_;
};
