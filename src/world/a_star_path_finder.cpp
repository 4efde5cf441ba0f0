/*
 * Searches a grid with A*, keeping its working state in the nodes themselves and in one shared
 * queue. LoadWorldData must bind a grid first, the nodes passed in must belong to it, and just one
 * search can run at a time.
 */
#include "world/a_star_path_finder.h"

#include "platform/system/log.h"
#include "world/node_queue.h"
#include "world/world.h"

namespace AStarPathFinder {
namespace {
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
// Their order settles ties between equally good ways.
constexpr Vec2Int kNeighbours[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

NodeMap* nodePath = nullptr;
NodeQueue openQueue;

void TestNearByNodes(Node& current, Vec2Int step, const Node& dest) {
  const Vec2Int cell = current.nodeIndex + step;
  if (!WorldRule::IsValidNodeIndex(cell)) return;
  Node& node = (*nodePath)[cell.y][cell.x];
  if (node.visited) return;
  const int cost = current.G + (step.x != 0 && step.y != 0 ? kDiagonalCost : kStraightCost);
  // A parent doubles as the mark of a queued node. Such a node is taken again just for a lower
  // cost, and a fresh one must be passable, which goes for the destination too.
  const bool queued = node.parent != nullptr;
  if (queued ? cost >= node.G : !node.Passable()) return;

  node.parent = &current;
  node.G = cost;
  // Three columns and one row away gives 40.
  node.H = kStraightCost * (std::abs(dest.nodeIndex.x - cell.x) + std::abs(dest.nodeIndex.y - cell.y));
  node.F = node.G + node.H;
  queued ? openQueue.Promote(node) : openQueue.Enqueue(node);
}

// Parents lead backwards from dest, so the length is counted first and the path filled from its
// end.
std::vector<Vec2> PathTo(const Node& dest) {
  std::size_t length = 0;
  for (const Node* node = &dest; node; node = node->parent) ++length;
  std::vector<Vec2> path(length);
  for (const Node* node = &dest; node; node = node->parent) path[--length] = node->WorldPosition();
  return path;
}
}  // namespace

void LoadWorldData() { LoadWorldData(World::instance->nodeMap); }

void LoadWorldData(NodeMap& grid) { nodePath = &grid; }

std::vector<Vec2> FindVectorPath(Node* start, Node* dest) {
  if (!start || !dest) return {};
  if (start == dest) return {Vec2(start->WorldPosition())};
  // Marks from the last search would otherwise pass for this one's.
  for (auto& row : *nodePath) {
    for (Node& node : row) {
      node.visited = false;
      node.parent = nullptr;
    }
  }
  openQueue.Clear();
  start->G = 0;

  for (Node* current = start; current != dest; current = &openQueue.Dequeue()) {
    current->visited = true;
    for (const Vec2Int step : kNeighbours) TestNearByNodes(*current, step, *dest);
    if (openQueue.IsEmpty()) {
      Log::Info("Path Not Found");
      return {};
    }
  }
  return PathTo(*dest);
}

}  // namespace AStarPathFinder
