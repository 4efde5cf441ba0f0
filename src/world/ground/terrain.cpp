/*
 * Answers what kind of ground a cell is by combining two texts of the same shape, the grid for
 * what blocks and the scenery for how it looks. Simple areas read the cell directly, while those
 * that depend on their surroundings ask again for water or wall over a block of cells. As water
 * and wall never ask for a composite area, that recursion ends.
 */
#include "world/ground/terrain.h"

#include "world/camp_facts.h"

namespace {
constexpr char kPlain = '.';
constexpr char kUnderBridge = '~';
constexpr char kSlope = '/';
constexpr char kSite = '_';
constexpr Vec2Int kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
}  // namespace

Terrain::Terrain(World::WorldType camp)
    : grid_(MapText::LoadGrid(CampFacts::Of(camp).GridText())),
      scenery_(MapText::Load(CampFacts::Of(camp).SceneryText())) {}

bool Terrain::IsWall(Vec2Int cell) const {
  // Only unmarked obstacles count, so neighbouring props do not vouch for each other.
  const auto isPlainObstacle = [&](Vec2Int step) {
    return grid_.Type(cell + step) == NodeType::Obstacle && Mark(cell + step) == kPlain;
  };
  if (grid_.Type(cell) != NodeType::Obstacle || Mark(cell) == kSlope || Mark(cell) == kSite) return false;
  // A prop that stands in a wall leaves no hole in it.
  return Mark(cell) == kPlain || std::ranges::count_if(kSides, isPlainObstacle) >= 3;
}

bool Terrain::Is(Area area, Vec2Int cell) const {
  const bool free = grid_.Type(cell) == NodeType::Normal;
  switch (area) {
    case Area::Anywhere:
      return true;
    case Area::Open:
      return free && Mark(cell) == kPlain;
    case Area::Path:
      return free && Mark(cell) != kPlain;
    case Area::Water:
      return grid_.Type(cell) == NodeType::River || Mark(cell) == kUnderBridge;
    case Area::DeepWater:
      // The blocks of 5 by 3 and 3 by 5 cells together make a 5 by 5 square without its corners.
      return IsAllAround(Area::Water, cell, {2, 1}) && IsAllAround(Area::Water, cell, {1, 2});
    case Area::Shallows:
      return !free && Is(Area::Water, cell) && !IsAllAround(Area::Water, cell, {1, 0});
    case Area::Slope:
      return Mark(cell) == kSlope;
    case Area::Wall:
      return IsWall(cell);
    case Area::WallFoot:
      return IsAllAround(Area::Wall, cell, {1, 0}) && IsWall(cell + Vec2Int(0, 1)) && !IsWall(cell - Vec2Int(0, 1));
    case Area::WallTop:
      return IsAllAround(Area::Wall, cell - Vec2Int(0, 1), {0, 1});
    case Area::Backwoods:
      // Shifting the centre makes the range one-sided: the cell itself and the four above it.
      return IsAllAround(Area::Wall, cell + Vec2Int(0, 2), {0, 2});
  }
  return false;
}

bool Terrain::IsAllAround(Area area, Vec2Int cell, Vec2Int reach) const {
  bool all = true;
  WorldRule::ForEachCell(cell - reach, 2 * reach + 1, [&](Vec2Int near) { all = all && Is(area, near); });
  return all;
}
