// The shipped maps keep the promises that the rules rely on, and a broken one is reported.
#include "core/game_manager.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/assets.h"
#include "support/game_test.h"
#include "world/a_star_path_finder.h"
#include "world/camp_facts.h"
#include "world/map_text.h"
#include "world/regen_kinds.h"
#include "world/world_object.h"

namespace {
using enum World::WorldType;

struct Camp {
  World::WorldType type;
  Vec2Int centreDoor;
  // Besides the entry, the trail and the banks.
  std::vector<Vec2Int> doors;
  // Building sites and the ski slope, as lower-left cell and size.
  std::vector<std::pair<Vec2Int, Vec2Int>> closed;
  bool hasWater;
};

class CampMapsTest : public GameTest, public testing::WithParamInterface<Camp> {
 protected:
  World& Visit() {
    GameManager::globalPreventDouble = false;
    SceneLoader::Load(std::string("sc") + World::NameOf(GetParam().type));
    game.Step(2);
    return *World::instance;
  }
  void ExpectReachable(Vec2Int cell) {
    World& world = *World::instance;
    EXPECT_FALSE(AStarPathFinder::FindVectorPath(world.NodeAt(GetParam().centreDoor), world.NodeAt(cell)).empty())
        << cell.x << "," << cell.y;
  }
};

TEST_P(CampMapsTest, EverythingThatIsWalkedToCanBeReached) {
  EnterCamp();
  World& world = Visit();
  ExpectReachable(CampFacts::Current().entry);
  for (const Vec2Int door : GetParam().doors) ExpectReachable(door);
  ASSERT_EQ(World::trailPath.size(), GetParam().type == Main ? 8u : 0u);
  for (const Node* stop : World::trailPath) ExpectReachable(stop->nodeIndex);

  bool hasWater = false;
  WorldRule::ForEachCell({1, 0}, {63, 64}, [&](Vec2Int cell) {
    const auto type = [&](int left) { return world.NodeAt(cell - Vec2Int(left, 0))->nodeType; };
    if (type(0) != NodeType::River || type(1) == NodeType::River) return;
    hasWater = true;
    EXPECT_EQ(type(1), NodeType::Normal) << "left of " << cell.x << "," << cell.y;
    ExpectReachable(cell - Vec2Int(2, 0));
  });
  EXPECT_EQ(hasWater, GetParam().hasWater);
  for (const auto& [zero, size] : GetParam().closed) {
    WorldRule::ForEachCell(zero, size,
                           [&](Vec2Int cell) { EXPECT_EQ(world.NodeAt(cell)->nodeType, NodeType::Obstacle); });
  }
}

TEST_P(CampMapsTest, TheFirstNatureFitsHasEveryKindAndLeavesRoomToBuild) {
  EnterCamp();
  const std::size_t laidOut = Visit().allNatureObjectList.size();
  // The second visit restores only what fits.
  World& world = Visit();
  EXPECT_EQ(world.allNatureObjectList.size(), laidOut);

  const int offset = CampFacts::Current().codeOffset;
  for (const RegenKind& kind : RegenKind::All()) {
    const auto isOfKind = [&](const WorldObject* object) { return kind.Grows(object->parseID - offset); };
    EXPECT_TRUE(kind.camp != GetParam().type || std::ranges::any_of(world.allNatureObjectList, isOfKind))
        << kind.countKey;
  }

  // No camp allows more than thirty buildings, and few of those are larger than this.
  constexpr Vec2Int kPlot{4, 3};
  int plots = 0;
  WorldRule::ForEachCell([&](Vec2Int zero) {
    if (!world.CanPlacableWithoutBlock(zero, kPlot)) return;
    ++plots;
    WorldRule::ForEachCell(zero, kPlot, [&](Vec2Int cell) { world.NodeAt(cell)->nodeType = NodeType::Obstacle; });
  });
  EXPECT_GE(plots, 30);
}

INSTANTIATE_TEST_SUITE_P(
    Camps, CampMapsTest,
    testing::Values(Camp{Main,
                         {29, 40},
                         {{22, 38}, {13, 23}, {36, 20}, {43, 53}, {19, 54}, {17, 13}, {32, 13}},
                         {{{10, 24}, {6, 3}}, {{33, 21}, {7, 3}}, {{38, 54}, {10, 4}}, {{16, 55}, {6, 3}}},
                         true},
                    Camp{Cave, {32, 29}, {}, {}, true}, Camp{Playground, {32, 29}, {{31, 0}}, {}, false},
                    Camp{SnowMountain, {26, 37}, {{44, 50}, {5, 38}, {5, 54}}, {{{48, 22}, {9, 29}}}, true}),
    [](const auto& info) { return World::NameOf(info.param.type); });

TEST(MapTextTest, AFaultIsReportedByNameLineAndColumn) {
  const std::string row(64, '0');
  const auto faultOf = [&row](const std::string& thirdLine, int lines) -> std::string {
    std::string text;
    for (int line = 1; line <= lines; ++line) text += (line == 3 ? thirdLine : row) + "\r\n";
    Assets::Override("maps/wld_Test.txt", text);
    try {
      MapText::LoadGrid("wld_Test");
    } catch (const AssetError& error) {
      const std::string message = error.what();
      return message.substr(message.find("wld_Test"), message.rfind(':') - message.find("wld_Test"));
    }
    return "none";
  };
  EXPECT_EQ(faultOf(row + "beyond the last column", 70), "none");
  EXPECT_EQ(faultOf(row, 63), "wld_Test.txt, line 64, column 1");
  EXPECT_EQ(faultOf(row.substr(1), 64), "wld_Test.txt, line 3, column 64");
  EXPECT_EQ(faultOf("0123" + row, 64), "wld_Test.txt, line 3, column 4");
  Assets::ClearOverrides();
}
}  // namespace
