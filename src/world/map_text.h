// A map text: 64 lines of 64 characters, the first line being the bottom row. A plain value.
#pragma once

#include <array>
#include <string_view>

#include "world/node.h"

class MapText {
 public:
  // Both throw AssetError, naming file, line and column, when the text is too short; LoadGrid also for a character
  // that is no NodeType.
  static MapText Load(std::string_view resource);
  static MapText LoadGrid(std::string_view resource);

  // Beyond the map's edge the nearest cell goes on.
  char At(Vec2Int cell) const {
    return rows_[Clamp(cell.y, 0, WorldRule::kGridSize - 1)][Clamp(cell.x, 0, WorldRule::kGridSize - 1)];
  }
  int Digit(Vec2Int cell) const { return At(cell) - '0'; }
  NodeType Type(Vec2Int cell) const { return static_cast<NodeType>(Digit(cell)); }
  void FillGrid(NodeMap& grid) const;

 private:
  std::array<std::array<char, WorldRule::kGridSize>, WorldRule::kGridSize> rows_{};
};
