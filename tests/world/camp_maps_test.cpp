// The shipped maps keep the promises that the rules rely on, and a broken one is reported.
#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "core/game_manager.h"
#include "core/resource_loader.h"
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

// One map and what the tests expect of it. Path searches start at centreDoor, and building sites
// are sought outward from it.
struct Camp {
  World::WorldType type;
  Vec2Int centreDoor;
  // Besides the entry, the trail and the banks.
  std::vector<Vec2Int> doors;
  // Building sites and the ski slope, as lower-left cell and size.
  std::vector<std::pair<Vec2Int, Vec2Int>> closed;
  // Compared with what a scan of the node types finds, so a map that gains or loses its water
  // fails as well.
  bool hasWater;
};

bool HasFixedSite(PlacableObjectID id) {
  using enum PlacableObjectID;
  return id == Cafe || id == Library || id == Spa || id == Museum || id == Farm;
}

// Tries each cell as the lower-left corner of the footprint and measures from that corner, not
// from the footprint's middle. The distance is compared first, so the placement check runs only
// for a closer cell. On a tie the cell visited first stays. Empty when nothing fits.
std::optional<Vec2Int> FreeSpotNearest(Vec2 point, Vec2Int size) {
  std::optional<Vec2Int> best;
  WorldRule::ForEachCell([&](Vec2Int zero) {
    if (best && glm::distance(Vec2(zero), point) >= glm::distance(Vec2(*best), point)) return;
    if (World::instance->CanPlacableWithoutBlock(zero, size)) best = zero;
  });
  return best;
}

class CampMapsTest : public GameTest, public testing::WithParamInterface<Camp> {
 protected:
  World& Visit() {
    GameManager::globalPreventDouble = false;
    SceneLoader::Load(std::string("sc") + World::NameOf(GetParam().type));
    game.Step(2);
    return *World::instance;
  }
  // An empty path is the finder's only sign of failure. A blocked goal also gives one, so this
  // proves that the cell itself can be stood on.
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
  // Starts at column 1 and is 63 wide, so the left neighbour read below is still on the grid.
  WorldRule::ForEachCell({1, 0}, {63, 64}, [&](Vec2Int cell) {
    const auto type = [&](int left) { return world.NodeAt(cell - Vec2Int(left, 0))->nodeType; };
    // Keeps only the left edge of each stretch of water in a row: with river at 9 and 10, cell 9
    // goes on and 10 returns here.
    if (type(0) != NodeType::River || type(1) == NodeType::River) return;
    hasWater = true;
    EXPECT_EQ(type(1), NodeType::Normal) << "left of " << cell.x << "," << cell.y;
    // Two cells left of the water is where N_River sends a worker, so that cell has to be
    // reachable too.
    ExpectReachable(cell - Vec2Int(2, 0));
  });
  EXPECT_EQ(hasWater, GetParam().hasWater);
  for (const auto& [zero, size] : GetParam().closed) {
    WorldRule::ForEachCell(zero, size,
                           [&](Vec2Int cell) { EXPECT_EQ(world.NodeAt(cell)->nodeType, NodeType::Obstacle); });
  }
}

TEST_P(CampMapsTest, TheFirstNatureFitsAndHasEveryKind) {
  EnterCamp();
  const std::size_t laidOut = Visit().allNatureObjectList.size();
  // The second visit restores only what fits.
  World& world = Visit();
  EXPECT_EQ(world.allNatureObjectList.size(), laidOut);

  const int offset = CampFacts::Current().codeOffset;
  for (const RegenKind& kind : RegenKind::All()) {
    const auto isOfKind = [&](const WorldObject* object) { return kind.Grows(object->parseID - offset); };
    // A kind that belongs to another camp passes at once; the search matters only for this camp's
    // kinds.
    EXPECT_TRUE(kind.camp != GetParam().type || std::ranges::any_of(world.allNatureObjectList, isOfKind))
        << kind.countKey;
  }
}

TEST_P(CampMapsTest, EveryBuildingThatTheTopLevelAllowsFitsWithoutClearingAnything) {
  Play("set cp_lv 30");
  EnterCamp();
  World& world = Visit();
  BuildingManager& registry = *BuildingManager::instance;
  std::vector<Vec2Int> doors = GetParam().doors;
  doors.push_back(CampFacts::Current().entry);
  // The placement check refuses reserved cells, so no building below can be put on top of a door.
  for (const Vec2Int door : doors) world.NodeAt(door)->isReservated = true;

  // The last id of each kind is its largest.
  for (int number = kPlacableObjectCount - 1; number >= 0; --number) {
    const auto id = static_cast<PlacableObjectID>(number);
    const BuildingList* list = BuildingList::Of(id);
    if (!list || list->camp != static_cast<int>(GetParam().type) || HasFixedSite(id)) continue;
    // Buildings are placed directly here, so the count is raised by hand after each one; that is
    // what lets HasRemain end the loop.
    for (; registry.HasRemain(id); registry.BuildCountUp(TypeOf(id))) {
      BuildingObject& building = *ResourceLoader::instance->GetObject(id, Vec3(0)).Get<BuildingObject>();
      const std::optional<Vec2Int> spot = FreeSpotNearest(GetParam().centreDoor, building.objectSize);
      ASSERT_TRUE(spot) << NameOf(id);
      // Place takes the centre: a 3x2 building with its lower-left cell at 10,5 goes to 11.5,6.
      building.Place(ToVec3(Vec2(*spot) + Vec2(building.objectSize) * 0.5f));
      doors.push_back(world.FindNearestNode(building.GetEnterPosition())->nodeIndex);
    }
  }
  // Checked only once everything stands, so a building that shuts in the door of an earlier one is
  // caught.
  for (const Vec2Int door : doors) ExpectReachable(door);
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
  // Loads a map of the given number of lines with the third one replaced, and cuts the message
  // down to the part from the map's name up to the last colon. Returns "none" if nothing is
  // thrown.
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
  // Text past column 64 and lines past the 64th are ignored.
  EXPECT_EQ(faultOf(row + "beyond the last column", 70), "none");
  EXPECT_EQ(faultOf(row, 63), "wld_Test.txt, line 64, column 1");
  // With 63 digits, column 64 holds the carriage return, which is no valid cell.
  EXPECT_EQ(faultOf(row.substr(1), 64), "wld_Test.txt, line 3, column 64");
  // The digits 0 to 2 pass and the 3 in column 4 is refused, before the excess length could
  // matter.
  EXPECT_EQ(faultOf("0123" + row, 64), "wld_Test.txt, line 3, column 4");
  Assets::ClearOverrides();
}
}  // namespace
