// Where things may be put, and what is nearest.
#include "world/nature/nature_object.h"
#include "world/world.h"

// The visit cannot stop early, so one failure keeps the flag false and the remaining tests are
// skipped. A cell off the grid fails, and an empty rectangle passes.
bool World::AllCells(Vec2Int zero, Vec2Int size, bool (Node::*test)() const) {
  bool all = true;
  WorldRule::ForEachCell(zero, size, [&](Vec2Int cell) {
    const Node* node = NodeAt(cell);
    all = all && node && (node->*test)();
  });
  return all;
}

bool World::CanPlacable(Vec2Int zeroNodeIndex, Vec2Int objectSize) {
  // The last column and the last row are never built on.
  const Vec2Int highest = Vec2Int(gridSize - 1) - objectSize;
  // For a size of 3 the highest start is 60, which covers 60 to 62 and leaves 63 free. Negative
  // starts are caught by AllCells, whose cells must lie in the grid.
  return zeroNodeIndex.x <= highest.x && zeroNodeIndex.y <= highest.y &&
         AllCells(zeroNodeIndex, objectSize, &Node::Placable);
}

bool World::CanPlacableWithoutBlock(Vec2Int zeroNodeIndex, Vec2Int objectSize) {
  if (!CanPlacable(zeroNodeIndex, objectSize)) return false;
  // A neighbouring column at -1, or at 63 and beyond, counts as open without a test, as nothing is
  // built there. The row test below follows the same rule, and the cells diagonal to the corners
  // are not looked at.
  const auto columnIsOpen = [&](int x) {
    return x < 0 || x >= gridSize - 1 || AllCells({x, zeroNodeIndex.y}, {1, objectSize.y}, &Node::Passable);
  };
  const auto rowIsOpen = [&](int y) {
    return y < 0 || y >= gridSize - 1 || AllCells({zeroNodeIndex.x, y}, {objectSize.x, 1}, &Node::Passable);
  };
  const Vec2Int beyond = zeroNodeIndex + objectSize;
  return columnIsOpen(zeroNodeIndex.x - 1) && rowIsOpen(zeroNodeIndex.y - 1) && columnIsOpen(beyond.x) &&
         rowIsOpen(beyond.y);
}

Node* World::FindNearestPassableNode(Node* origin, Vec2 direction) {
  // A passable origin is its own answer, and a null one is handed back as null.
  if (!origin || origin->Passable()) return origin;
  const float longer = std::max(std::abs(direction.x), std::abs(direction.y));
  if (longer == 0) return nullptr;

  // Scaled so that the longer axis moves one cell at a time: a direction of (6, 3) becomes (1,
  // 0.5). A zero direction has to be ruled out before this division.
  const Vec3 step = ToVec3(direction / longer);
  Vec3 point = origin->WorldPosition();
  Node* node = origin;
  // No line across the grid is longer than this.
  for (int steps = 0; node && steps <= gridSize; ++steps) {
    if (node->Passable()) return node;
    // Becomes null once the point leaves the grid, which ends the loop.
    node = FindNearestNode(point += step);
  }
  return nullptr;
}

Node* World::FindNearestPassableNode(Vec3 worldPosition) {
  const Node* under = FindNearestNode(worldPosition);
  if (!under) return nullptr;
  Node* nearest = nullptr;
  float nearestDistance = 0;
  // Starts one cell down and left, so the cell under the point is a candidate too. Neighbours off
  // the grid come back null and are passed over.
  WorldRule::ForEachCell(under->nodeIndex - 1, {3, 3}, [&](Vec2Int cell) {
    Node* node = NodeAt(cell);
    if (!node || !node->Passable()) return;
    const float distance = glm::distance(Vec2(node->WorldPosition()), Vec2(worldPosition));
    // On a tie the earlier cell wins, which is the lower one, or the left one within a row.
    if (nearest && distance >= nearestDistance) return;
    nearest = node;
    nearestDistance = distance;
  });
  return nearest;
}

Collectable* World::GetNearestWorldObject(Vec3 pos, Collectable* except) {
  if (!except) return nullptr;
  const NatureObject* nearest = nullptr;
  float nearestDistance = 0;
  for (WorldObject* object : allNatureObjectList) {
    const auto* nature = dynamic_cast<NatureObject*>(object);
    if (!nature || nature == except || nature->GetNatureObjectType() != except->GetNatureObjectType()) continue;
    // One in another worker's queue would only be refused.
    if (nature->IsAllocated()) continue;
    const float distance = glm::distance(Vec2(nature->GetPosition()), Vec2(pos));
    if (nearest && distance >= nearestDistance) continue;
    nearest = nature;
    nearestDistance = distance;
  }
  // The result is read from the cell where the nearest object stands, so it is whatever that cell
  // offers for collecting, and null if it offers nothing.
  const Node* node = nearest ? FindNearestNode(nearest->GetPosition()) : nullptr;
  return node ? node->GetCollectable() : nullptr;
}
