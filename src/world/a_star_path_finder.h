// Finds ways over the current camp's grid, to all eight neighbours of a cell. Process-wide, bound anew for each scene.
#pragma once

#include <vector>

#include "world/node.h"

namespace AStarPathFinder {

// Binds it to the scene's grid, or to any other.
void LoadWorldData();
void LoadWorldData(NodeMap& grid);
// The cell centres from start to dest. Empty when there is no way, or either end is missing.
std::vector<Vec2> FindVectorPath(Node* start, Node* dest);

}  // namespace AStarPathFinder
