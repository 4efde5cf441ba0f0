/*
 * Visits side camps and counts the rows of their quest panel before and after rewards are claimed.
 */
#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "core/game_manager.h"
#include "core/resource_loader.h"
#include "support/game_test.h"

namespace {

class QuestPanelTest : public GameTest {
 protected:
  void Visit(const std::string& camp) {
    // The level is stored before the camp loads, so that the game starts with it.
    game.Set("cp_lv", 20);
    EnterCamp();
    GameManager::instance->ChangeMap(camp);
    Play("wait 1\n expect-scene sc" + camp);
  }

  // Placing alone is not enough: the building is also registered under its type, the way the
  // manager keeps track of it.
  static void PutUp(PlacableObjectID id, Vec3 where) {
    auto& building = *ResourceLoader::instance->GetObject(id, where).Get<BuildingObject>();
    building.Place(where);
    BuildingManager::instance->RegisterBuilding(TypeOf(id), &building);
  }
};

TEST_F(QuestPanelTest, ABuiltObjectiveComesFirstAndPaysOnce) {
  Visit("Cave");
  PutUp(PlacableObjectID::BedC1, {26, 26, 0});
  // The row is tapped twice, but 100 diamond cones become 103, one payment of 3. Reopened, the
  // panel has dropped the claimed row.
  Play(R"(press ShowQuest
          wait 0.5
          expect-count QuestElement_MiniCamp == 12
          expect-fit
          shot quests-cave.png
          tap 192 154
          tap 192 154
          expect iv_dc == 103
          expect quest_mini62 == 1
          press DestroySelf
          press ShowQuest
          wait 0.5
          expect-count QuestElement_MiniCamp == 11)");
}

TEST_F(QuestPanelTest, OpensOnTheAchievementsWhenEveryObjectiveIsClaimed) {
  // The spa villa, 91, is no objective.
  for (const int id : {84, 85, 86, 87, 88, 89, 90, 92, 93}) game.Set("quest_mini" + std::to_string(id), 1);
  Visit("SnowMountain");
  Play("press ShowQuest\n wait 0.5\n expect-count QuestElement == 11");
}

}  // namespace
