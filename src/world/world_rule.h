// The coordinate system of every camp: one world unit to a cell, x to the right, y up.
#pragma once

#include "platform/system/math.h"

namespace WorldRule {

inline constexpr int unitSize = 1;
inline constexpr int kGridSize = 64;

constexpr bool IsValidNodeIndex(Vec2Int nodeIndex) {
  return nodeIndex.x >= 0 && nodeIndex.x < kGridSize && nodeIndex.y >= 0 && nodeIndex.y < kGridSize;
}

// Cuts toward zero, so -0.5 is still column 0. The index is written even when it lies outside the grid.
constexpr bool GetNodeIndex(Vec2 worldPos, Vec2Int& nodeIndex) {
  nodeIndex = {Truncate(worldPos.x), Truncate(worldPos.y)};
  return IsValidNodeIndex(nodeIndex);
}

}  // namespace WorldRule
