// A map text: 64 lines of 64 characters, the first line being the bottom row. A plain value.
#pragma once

#include <array>
#include <string_view>

#include "world/node.h"

class MapText {
 public:
  // These throw AssetError, naming the file, line and column, when the text is too short; the grid's also for a
  // character that is no NodeType. `file` is the name given in that message.
  static MapText Load(std::string_view resource);
  static MapText LoadGrid(std::string_view resource);
  static MapText Parse(std::string_view text, std::string_view file);
  static MapText ParseGrid(std::string_view text, std::string_view file);

  // Beyond the map's edge the nearest cell goes on.
  char At(Vec2Int cell) const {
    return rows_[Clamp(cell.y, 0, WorldRule::kGridSize - 1)][Clamp(cell.x, 0, WorldRule::kGridSize - 1)];
  }
  int Digit(Vec2Int cell) const { return At(cell) - '0'; }
  // The code of the object standing on an object map's cell: every character up to "0" is nothing.
  int ObjectCode(Vec2Int cell) const { return std::max(Digit(cell), 0); }
  NodeType Type(Vec2Int cell) const { return static_cast<NodeType>(Digit(cell)); }
  void FillGrid(NodeMap& grid) const;

 private:
  std::array<std::array<char, WorldRule::kGridSize>, WorldRule::kGridSize> rows_{};
};
