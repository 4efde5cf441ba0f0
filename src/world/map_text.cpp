#include "world/map_text.h"

#include <fmt/core.h>

#include "platform/system/assets.h"

namespace {
[[noreturn]] void Fail(std::string_view resource, Vec2Int cell, std::string_view fault) {
  throw AssetError(fmt::format("{}, line {}, column {}: {}", Assets::FilePath(Assets::TextFile(resource)), cell.y + 1,
                               cell.x + 1, fault));
}
}  // namespace

MapText MapText::Load(std::string_view resource) {
  const std::string text = Assets::LoadText(resource);
  std::string_view rest = text;
  MapText map;
  for (int y = 0; y < WorldRule::kGridSize; ++y) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    const int length = static_cast<int>(line.size());
    if (length < WorldRule::kGridSize) Fail(resource, {length, y}, "a map needs 64 lines of 64 characters");
    std::copy_n(line.begin(), WorldRule::kGridSize, map.rows_[y].begin());
  }
  return map;
}

MapText MapText::LoadGrid(std::string_view resource) {
  const MapText map = Load(resource);
  WorldRule::ForEachCell([&](Vec2Int cell) {
    if (map.Type(cell) < NodeType::Normal || map.Type(cell) > NodeType::River) {
      Fail(resource, cell, "a cell must be 0, 1 or 2");
    }
  });
  return map;
}

void MapText::FillGrid(NodeMap& grid) const {
  WorldRule::ForEachCell([&](Vec2Int cell) { grid[cell.y][cell.x] = Node(cell.x, cell.y, Type(cell)); });
}
