/*
 * Reads a square character map from text into fixed rows and checks it on the way, so that a
 * malformed file stops the load with its position. A grid goes through the same parsing first and
 * then has its cell values checked.
 */
#include "world/map_text.h"

#include <fmt/core.h>

#include "platform/system/assets.h"

namespace {
[[noreturn]] void Fail(std::string_view file, Vec2Int cell, std::string_view fault) {
  throw AssetError(fmt::format("{}, line {}, column {}: {}", file, cell.y + 1, cell.x + 1, fault));
}

std::string FileOf(std::string_view resource) { return Assets::FilePath(Assets::TextFile(resource)); }
}  // namespace

MapText MapText::Load(std::string_view resource) { return Parse(Assets::LoadText(resource), FileOf(resource)); }

MapText MapText::LoadGrid(std::string_view resource) { return ParseGrid(Assets::LoadText(resource), FileOf(resource)); }

MapText MapText::Parse(std::string_view text, std::string_view file) {
  std::string_view rest = text;
  MapText map;
  for (int y = 0; y < WorldRule::kGridSize; ++y) {
    std::string_view line = rest.substr(0, rest.find('\n'));
    // The line break is skipped too, but a last line without one must not take more than is left.
    // Once the text has run out, the line is empty and fails the length check at column 1.
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (line.ends_with('\r')) line.remove_suffix(1);
    const int length = static_cast<int>(line.size());
    if (length < WorldRule::kGridSize) Fail(file, {length, y}, "a map needs 64 lines of 64 characters");
    // The characters are copied, so the map does not depend on the text afterwards. What follows
    // the 64th is ignored.
    std::copy_n(line.begin(), WorldRule::kGridSize, map.rows_[y].begin());
  }
  return map;
}

MapText MapText::ParseGrid(std::string_view text, std::string_view file) {
  const MapText map = Parse(text, file);
  WorldRule::ForEachCell([&](Vec2Int cell) {
    if (map.Type(cell) < NodeType::Normal || map.Type(cell) > NodeType::River) {
      Fail(file, cell, "a cell must be 0, 1 or 2");
    }
  });
  return map;
}

void MapText::FillGrid(NodeMap& grid) const {
  WorldRule::ForEachCell([&](Vec2Int cell) { grid[cell.y][cell.x] = Node(cell.x, cell.y, Type(cell)); });
}
