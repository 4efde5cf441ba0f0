// One cell of a camp's grid. It lives as long as the scene's World, so a Node* is safe within the scene.
#pragma once

#include <array>

#include "platform/scene/ref.h"
#include "world/world_rule.h"

class BuildingObject;
class Collectable;
class WorldObject;

// The value is the cell's digit in the map text.
enum class NodeType { Normal, Obstacle, River };

class Node {
 public:
  Node() = default;
  Node(int x, int y, NodeType type) : nodeIndex(x, y), nodeType(type) {}

  bool Passable() const;
  bool Placable() const { return nodeType == NodeType::Normal && !refObject && !isReservated; }
  // The cell's centre.
  Vec3 WorldPosition() const { return ToVec3(Vec2(nodeIndex) + 0.5f); }
  BuildingObject* GetBuildingObjcet() const;
  // A canopy over the cell comes before what stands on it.
  Collectable* GetCollectable() const;

  Vec2Int nodeIndex{0, 0};
  NodeType nodeType = NodeType::Normal;
  // May be walked on, but nothing is built or grows here.
  bool isReservated = false;
  Ref<WorldObject> refObject;
  // A tree on the cell below.
  Ref<WorldObject> overlayObject;

  // The path finder's notes from its last search.
  Node* parent = nullptr;
  bool visited = false;
  int F = 0;
  int G = 0;
  int H = 0;
  int queueIndex = 0;
};

// Indexed [y][x].
using NodeMap = std::array<std::array<Node, WorldRule::kGridSize>, WorldRule::kGridSize>;
