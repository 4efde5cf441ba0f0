/*
 * Checks where footprints may go, which free cell is nearest and which object a cell yields. Each
 * test starts from an empty grid of normal nodes and adds its own obstacles, reservations and
 * objects, so the coordinates below do not depend on the shipped terrain.
 */
#include "world/bare_camp_test.h"
#include "world/nature/nature_object.h"

namespace {
class PlacementTest : public BareCampTest {
 protected:
  // The nodes are reset after the camp is entered, since loading it fills them from the map.
  void SetUp() override {
    EnterBareCamp();
    world = World::instance;
    WorldRule::ForEachCell([this](Vec2Int cell) { *world->NodeAt(cell) = Node(cell.x, cell.y, NodeType::Normal); });
  }
  void Block(Vec2Int zero, Vec2Int size = {1, 1}) {
    WorldRule::ForEachCell(zero, size, [this](Vec2Int cell) { world->NodeAt(cell)->nodeType = NodeType::Obstacle; });
  }

  Ref<World> world;
};

TEST_F(PlacementTest, ARoughPointRoundsToAFootprint) {
  WorldObject& object = SceneObject::Create("Thing").Add<WorldObject>();
  object.objectSize = {3, 2};
  const struct {
    Vec2 rough;
    Vec2Int zero;
    Vec2 centre;
  } kSteps[] = {{{11.7f, 6.2f}, {10, 5}, {11.5f, 6}}, {{0.6f, 6.2f}, {0, 5}, {1.5f, 6}}, {{0, 9}, {-1, 8}, {1.5f, 6}}};
  for (const auto& step : kSteps) {
    // Half the size is taken off and the rest cut toward zero: 11.7,6.2 less 1.5,1 is 10.2,5.2, so
    // cell 10,5. For 0.6 the -0.9 becomes 0. The last step gives column -1, off the map, and the
    // centre stays that of the step before, so the order of the steps matters.
    object.CalcZeroAndCenter(ToVec3(step.rough));
    EXPECT_EQ(object.ZeroNodeIndex(), step.zero);
    EXPECT_EQ(object.CenterPosition(), step.centre);
  }
}

TEST_F(PlacementTest, AFootprintNeedsFreeCellsAndOpenSides) {
  Block({20, 20});
  Block({63, 10});
  world->NodeAt({30, 20})->isReservated = true;
  Grow(kWeed, {40, 20});
  const struct {
    const char* what;
    Vec2Int zero;
    bool fits, leavesPassage;
  } kCases[] = {
      {"in the map's corner", {0, 0}, true, true},
      {"off the map", {-1, 5}, false, false},
      {"beside the last column", {61, 10}, true, true},
      {"on the last column", {62, 30}, false, false},
      {"on an obstacle", {19, 19}, false, false},
      {"right of it", {21, 20}, true, false},
      {"left of it", {18, 19}, true, false},
      {"above it", {19, 21}, true, false},
      {"below it", {20, 18}, true, false},
      {"corner to corner", {21, 21}, true, true},
      {"on a reserved cell", {30, 20}, false, false},
      {"beside it", {31, 20}, true, true},
      {"on a weed", {41, 21}, false, false},
      {"beside a weed", {42, 20}, true, true},
  };
  for (const auto& test : kCases) {
    // The first check looks only at the cells under the footprint. The second also refuses an
    // obstacle that touches a side, but not one at a corner, a reserved cell or a weed beside it.
    EXPECT_EQ(world->CanPlacable(test.zero, {2, 2}), test.fits) << test.what;
    EXPECT_EQ(world->CanPlacableWithoutBlock(test.zero, {2, 2}), test.leavesPassage) << test.what;
  }
  // Regrowth minds only left and right.
  EXPECT_FALSE(world->RegenPlacable(18, 20, {2, 1}));
  // This strip lies right below the obstacle at 20,20 and is allowed; the one before ends at
  // column 19 and touches it from the left.
  EXPECT_TRUE(world->RegenPlacable(19, 19, {2, 1}));
}

TEST_F(PlacementTest, TheNearestPassableCellLiesAlongTheDirection) {
  Block({0, 10}, {14, 5});
  const auto search = [this](Vec2Int from, Vec2 direction) {
    return world->FindNearestPassableNode(world->NodeAt(from), direction);
  };
  EXPECT_EQ(search({30, 30}, {0, 0}), world->NodeAt({30, 30}));
  // Columns 0 to 13 are blocked, so the way out is four columns right. The row rises by a third
  // per column, from 11 to 12.
  EXPECT_EQ(search({10, 11}, {3, 1}), world->NodeAt({14, 12}));
  EXPECT_EQ(search({10, 11}, {-1, -4}), world->NodeAt({10, 9}));
  // Every cell to the left is blocked up to the map's edge.
  EXPECT_EQ(search({10, 11}, {-1, 0}), nullptr);
  EXPECT_EQ(search({10, 11}, {0, 0}), nullptr);
  EXPECT_EQ(world->FindNearestPassableNode(Vec3(13.9f, 12.1f, 0)), world->NodeAt({14, 12}));
  // The point is the exact centre of its cell and leans to no side, so there is no way to search.
  EXPECT_EQ(world->FindNearestPassableNode(Vec3(5.5f, 12.5f, 0)), nullptr);
}

TEST_F(PlacementTest, ACanopyIsFoundFirstAndTheNextTargetIsOfTheSameType) {
  auto& rock = Grow<NatureObject>(kRock, {20, 21});
  auto& tree = Grow<NatureObject>(kTree, {20, 20});
  auto& near = Grow<NatureObject>(kTree, {25, 20});
  Grow(kTree, {20, 63});
  // Both objects cover this cell. The rock was put down first, yet the tree is what the cell
  // gives.
  EXPECT_EQ(world->NodeAt({20, 21})->GetCollectable(), &tree);
  EXPECT_EQ(world->GetNearestWorldObject(tree.GetPosition(), &tree), &near);
  // The trees close by do not count for a rock, and the rock does not find itself.
  EXPECT_EQ(world->GetNearestWorldObject(rock.GetPosition(), &rock), nullptr);
  tree.DeregisterToWorld();
  EXPECT_EQ(world->NodeAt({20, 21})->GetCollectable(), &rock);
}
}  // namespace
