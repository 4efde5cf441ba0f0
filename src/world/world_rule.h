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

// Calls `visit` with every cell of a rectangle, row by row from the bottom and each row from the left.
template <class Visitor>
void ForEachCell(Vec2Int zero, Vec2Int size, Visitor visit) {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) visit(zero + Vec2Int(x, y));
  }
}

// The same for the whole grid.
template <class Visitor>
void ForEachCell(Visitor visit) {
  ForEachCell({0, 0}, Vec2Int(kGridSize), visit);
}

}  // namespace WorldRule
