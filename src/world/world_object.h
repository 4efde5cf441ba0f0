// The base of everything that stands on the grid. It holds its cells from Place until DeregisterToWorld.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class SpriteRenderer;

class WorldObject : public SceneComponent {
 public:
  // A character has stepped onto one of its cells.
  virtual void PassingReaction() {}
  void OnCreate() override;
  virtual void Place(Vec3 worldPos);
  // Where a worker stands to work on it.
  virtual Vec3 GetInteractionPosition(bool isLeftSide) const;

  // Rounds a rough point to a footprint. Off the grid, the centre stays where it was.
  void CalcZeroAndCenter(Vec3 roughPos);
  // Its depth becomes its y.
  void SetPosition(Vec3 worldPos);
  void RegisterToWorld();
  void DeregisterToWorld();

  Vec2 CenterPosition() const { return centerPosition; }
  Vec2Int ZeroNodeIndex() const { return zeroNodeIndex; }
  Vec2Int ObjectSize() const { return objectSize; }
  bool Passable() const { return passable; }

  Vec2 centerPosition{0, 0};
  // The footprint's lower-left cell.
  Vec2Int zeroNodeIndex{0, 0};
  Vec2Int objectSize{1, 1};
  bool passable = false;
  // A tree: a tap on the cell above it finds it too.
  bool hasCanopy = false;
  Ref<SpriteRenderer> sprite;
  // The map object code it was made from, for what grows by itself.
  int parseID = 0;
};
