/*
 * Ties an object to the grid cells under its footprint. Place snaps a rough point to whole cells,
 * moves the object there and registers it; DeregisterToWorld undoes the registration and, for
 * nature, also removes the object from the world's list and save. Both use zeroNodeIndex, so it
 * must not change in between.
 */
#include "world/world_object.h"

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "world/world.h"

namespace {
// Null also when the cell above lies outside the grid.
Node* CanopyCell(const WorldObject& object) {
  return object.hasCanopy ? World::instance->NodeAt(object.zeroNodeIndex + Vec2Int(0, 1)) : nullptr;
}
}  // namespace

void WorldObject::OnCreate() { sprite = Object().GetInChildren<SpriteRenderer>(); }

void WorldObject::Place(Vec3 worldPos) {
  CalcZeroAndCenter(worldPos);
  SetPosition(ToVec3(centerPosition));
  RegisterToWorld();
}

Vec3 WorldObject::GetInteractionPosition(bool /*isLeftSide*/) const { return ToVec3(centerPosition); }

void WorldObject::CalcZeroAndCenter(Vec3 roughPos) {
  const Vec2 half = Vec2(objectSize) * 0.5f;
  // The added 0.5 turns the cut into rounding: for a 2x1 object, x = 6.3 gives 5.8, so column 5
  // and a centre of 6.
  if (WorldRule::GetNodeIndex(Vec2(roughPos) - half + 0.5f, zeroNodeIndex)) centerPosition = Vec2(zeroNodeIndex) + half;
}

void WorldObject::SetPosition(Vec3 worldPos) { Object().SetPosition(Vec3(worldPos.x, worldPos.y, worldPos.y)); }

void WorldObject::RegisterToWorld() {
  WorldRule::ForEachCell(zeroNodeIndex, objectSize, [this](Vec2Int cell) {
    if (Node* node = World::instance->NodeAt(cell)) node->refObject = this;
  });
  if (Node* canopy = CanopyCell(*this)) canopy->overlayObject = this;
}

void WorldObject::DeregisterToWorld() {
  WorldRule::ForEachCell(zeroNodeIndex, objectSize, [this](Vec2Int cell) {
    Node* node = World::instance->NodeAt(cell);
    // A cell that another object has since taken over is left alone.
    if (node && node->refObject == this) node->refObject = nullptr;
  });
  if (parseID != 0) World::instance->OnDestroyNature(this);
  Node* canopy = CanopyCell(*this);
  if (canopy && canopy->overlayObject == this) canopy->overlayObject = nullptr;
}
