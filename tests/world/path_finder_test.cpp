/*
 * Runs the path search on a grid of its own, without a game or a loaded map. Reset has to come
 * before a search, as it clears the nodes and hands the grid to the finder. Find then turns the
 * returned points back into cells that can be compared.
 */
#include <gtest/gtest.h>

#include <memory>

#include "world/a_star_path_finder.h"

namespace {
using Cells = std::vector<Vec2Int>;

class PathFinderTest : public testing::Test {
 protected:
  // Whole nodes are rewritten in place, which wipes both the obstacles and the costs of the search
  // before.
  void Reset(const Cells& obstacles) {
    WorldRule::ForEachCell([this](Vec2Int cell) { *At(cell) = Node(cell.x, cell.y, NodeType::Normal); });
    for (const Vec2Int cell : obstacles) At(cell)->nodeType = NodeType::Obstacle;
    AStarPathFinder::LoadWorldData(*grid_);
  }
  // The grid is indexed by row first, so y comes before x.
  Node* At(Vec2Int cell) { return &(*grid_)[cell.y][cell.x]; }
  Cells Find(Vec2Int from, Vec2Int to) {
    Cells cells;
    // The path holds cell centres: 3.5,0.5 becomes cell 3,0.
    for (const Vec2 centre : AStarPathFinder::FindVectorPath(At(from), At(to))) cells.emplace_back(centre - 0.5f);
    return cells;
  }

 private:
  std::unique_ptr<NodeMap> grid_ = std::make_unique<NodeMap>();
};

TEST_F(PathFinderTest, FindsTheExpectedWay) {
  const struct {
    const char* what;
    Cells obstacles;
    Vec2Int from, to;
    // Includes both the start and the goal; empty means that there is no way.
    Cells way;
  } kCases[] = {
      {"on the spot", {}, {4, 4}, {4, 4}, {{4, 4}}},
      {"straight", {}, {0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {"diagonal steps first", {}, {0, 0}, {5, 2}, {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
      {"between two corners", {{5, 5}, {6, 6}}, {5, 6}, {6, 5}, {{5, 6}, {6, 5}}},
      {"a tie goes to the way found first", {{5, 5}}, {4, 5}, {6, 5}, {{4, 5}, {5, 4}, {6, 5}}},
      {"out of a blocked cell", {{1, 1}}, {1, 1}, {2, 1}, {{1, 1}, {2, 1}}},
      {"to a blocked cell", {{9, 9}}, {1, 1}, {9, 9}, {}},
      {"walled off", {{62, 63}, {62, 62}, {63, 62}}, {1, 1}, {63, 63}, {}},
  };
  for (const auto& test : kCases) {
    Reset(test.obstacles);
    EXPECT_EQ(Find(test.from, test.to), test.way) << test.what;
  }
}

TEST_F(PathFinderTest, AMissingEndMeansNoPath) {
  Reset({});
  EXPECT_TRUE(AStarPathFinder::FindVectorPath(nullptr, At({1, 1})).empty());
  EXPECT_TRUE(AStarPathFinder::FindVectorPath(At({1, 1}), nullptr).empty());
}

TEST_F(PathFinderTest, CostsDoNotCarryOverFromOneSearchToTheNext) {
  Reset({});
  Find({0, 0}, {10, 0});
  Find({10, 0}, {0, 0});
  // Ten straight steps cost 10 each. The first search left 100 on cell 10,0, where the second one
  // starts, so a carried cost would give 200.
  EXPECT_EQ(At({0, 0})->G, 100);
}
}  // namespace
