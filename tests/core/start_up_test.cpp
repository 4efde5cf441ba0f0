/*
 * Checks what happens between the start of the game and the first playable frame: the starter kit,
 * the repair of saved values, the scene changes and the debug panel. Most tests prepare the save,
 * enter the camp and compare memory with the stored keys, which may differ on purpose. Scene
 * changes matter because static data lives on while the managers are set up again, so caps and
 * counts could be added twice.
 */
#include <fmt/core.h>

#include "buildings/building_manager.h"
#include "core/debug_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "items/item_bundle.h"
#include "items/item_ids.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/system/assets.h"
#include "platform/system/time.h"
#include "support/game_test.h"

namespace {

class StartUp : public GameTest {
 protected:
  // Overrides are shared by all tests, so they are dropped here even if a test ends early, and the
  // next one reads the real files.
  void TearDown() override {
    Assets::ClearOverrides();
    GameTest::TearDown();
  }

  void GoTo(std::string_view camp) {
    GameManager::instance->ChangeMap(camp);
    game.Step(3);
  }
};

TEST_F(StartUp, ANewCampGetsTheStarterKitOnce) {
  EnterCamp();
  Play(R"(expect iv_pc == 1000
          expect iv_gc == 100
          expect iv_dc == 100
          expect iv20 == 10
          expect bt_name == "Main")");
  // Leaves 6 of 10, so a kit given out again at the restart would be noticed.
  PlayerData::ConsumeItem({kDryNoodles, 4});
  game.Step();

  Restart();
  EXPECT_EQ(PlayerData::ItemList().GetHeldCount(kDryNoodles), 6);
  EXPECT_EQ(PlayerData::itemCollectionCount, 5);
}

TEST_F(StartUp, ATutorialLeftAtItsFirstStepKeepsOnlyTheName) {
  Play(R"(set intro 1
          set camp_name "Mossy"
          set cp_lv 9
          set iv_first 0
          start
          press OnClickBg
          wait 1
          expect camp_name == "Mossy"
          expect intro == 1
          expect iv_pc == 1000)");
  // The level 9 from the save is gone and the cones are those of a new camp.
  EXPECT_EQ(PlayerData::Level(), 1);
}

TEST_F(StartUp, AToolStillLentAtASceneChangeIsCountedOnce) {
  EnterCamp();
  GoTo("Cave");
  ASSERT_TRUE(PlayerData::BorrowItem({kMattock, 1}));
  // Leaves while the tool is still lent. It must come back as the same single one, so adding
  // another below makes 2.
  GoTo("Main");

  EXPECT_EQ(PlayerData::ItemList().GetItemCountForQuest(kMattock), 1);
  EXPECT_EQ(PlayerData::itemCollectionCount, 5);
  PlayerData::AddItem({kMattock, 1});
  Play("expect iv13 == 2");
}

TEST_F(StartUp, TheLevelRaisesTheCapsAfreshInEveryScene) {
  Play("set cp_lv 9");
  EnterCamp();
  // A second load of the same camp; raising the old caps instead of fresh ones would give more
  // than the numbers below.
  GoTo("Main");
  const BuildingManager& buildings = *BuildingManager::instance;
  EXPECT_EQ(buildings.CountMax(BuildingObjectType::Tent), 7);
  EXPECT_EQ(buildings.CountMax(BuildingObjectType::OakHouse), 2);
  EXPECT_EQ(buildings.CountMax(BuildingObjectType::CampCar), 2);
  EXPECT_EQ(buildings.CountMax(BuildingObjectType::Table), 3);
  EXPECT_TRUE(buildings.bigTentAllowed && buildings.caveTentAllowed && !buildings.caveBigTentAllowed);
  EXPECT_EQ(PlayerData::workerSlot, 2);
}

TEST_F(StartUp, WhatWasBeingMadeIsGrantedAndNonsenseIsDropped) {
  // Entries are an item and its count. The first has no count, the second an unknown item and the
  // last a negative count, so only slot 2 is granted. All four keys are emptied, which keeps a
  // later start from granting or warning again.
  Play(R"(set craftingItem0 "21"
          set craftingItem1 "999:1"
          set craftingItem2 "21:3"
          set craftingItem3 "21:-3")");
  EnterCamp();
  Play("expect iv21 == 3");
  for (int slot = 0; slot < 4; ++slot) {
    const std::string key = fmt::format("craftingItem{}", slot);
    EXPECT_EQ(PrefsStore::GetString(key), "");
    EXPECT_EQ(Warned(key), slot != 2);
  }
}

TEST_F(StartUp, ImpossibleValuesAreBroughtIntoRangeInMemoryOnly) {
  Play(R"(set iv_first 0
          set cp_lv 99
          set research_edu 40
          set cl_cs3 7
          set iv_pc -50
          set iv_gc "lots"
          set iv_dc "7")");
  EnterCamp();
  EXPECT_EQ(PlayerData::Level(), 30);
  EXPECT_EQ(PlayerData::ResearchLv_Education(), 10);
  EXPECT_EQ(PlayerData::GetCurrentCollectState(3), CollectType::Own);
  EXPECT_EQ(PlayerData::PineCone(), 0);
  // Text does not pass for a number, not even "7": gold reads as 0 and dia cones as 100.
  EXPECT_EQ(PlayerData::GoldCone(), 0);
  EXPECT_EQ(PlayerData::DiaCone(), 100);
  for (const char* key : {"cp_lv", "research_edu", "cl_cs3", "iv_pc"}) EXPECT_TRUE(Warned(key)) << key;
  // The repair touches only the loaded value, so the key keeps what was stored.
  Play("expect iv_pc == -50");
}

TEST_F(StartUp, ASecondGameManagerStartsNothing) {
  EnterCamp();
  const std::size_t objects = Scene::Current().Root().Children().size();
  const Ref<GameManager> first = GameManager::instance;
  first->Object().Add<GameManager>();
  // Puts the first one back in case the second has taken its place. The new component sits on an
  // existing object, so the number of children grows only if it sets up something itself.
  GameManager::instance = first;
  game.Step(2);
  EXPECT_EQ(Scene::Current().Root().Children().size(), objects);
}

TEST_F(StartUp, ABrokenShippedFileIsNamedBeforeAnythingIsSaved) {
  const std::pair<const char*, const char*> broken[] = {{"data/English.json", "{"},
                                                        {"data/Jewelry.json", "{}"},
                                                        {"data/Jewelry.json", R"([{"id": 111}])"},
                                                        {"data/ResearchData.json", R"({"buy": [1, 2]})"},
                                                        {"data/Donation.json", R"([{"type": 0, "data": [{}]}])"},
                                                        {"maps/wld_Cave.txt", "000"},
                                                        {"maps/obj_wo_sm.txt", ""},
                                                        {"config.json", "[1]"}};
  for (const auto& [file, content] : broken) {
    Assets::Override(file, content);
    try {
      game.Start();
      ADD_FAILURE() << file << " was accepted";
      // Ends a game that started against expectation, so the next file gets a fresh start.
      game.Kill();
    } catch (const AssetError& error) {
      EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
    Assets::ClearOverrides();
  }
  // After all the failed starts the save must still be empty, so the files are read before
  // anything is written.
  game.StartEmpty();
  EXPECT_TRUE(PrefsStore::All().empty());
}

TEST_F(StartUp, APlayerNeverSeesTheDebugPanel) {
  EnterCamp();
  for (const char* camp : {"Main", "Cave", "Playground", "SnowMountain"}) {
    GoTo(camp);
    Play("expect-count DebugPanel == 0");
    EXPECT_TRUE(GameManager::instance->DebugDisabled()) << camp;
  }
}

TEST_F(StartUp, EveryDebugButtonWorks) {
  // Has to be set before the camp is entered, because the panel is made during the start.
  game.options.launch.debug = true;
  EnterCamp();
  // The sums include the starter kit, such as 1000 + 100000 pine cones and 100 + 500 dia cones.
  // The grid has 64 * 64 cells.
  Play(R"(expect-fit
          press OnClickPine
          press OnClickGold
          press OnClickDia
          press OnClickGetItem
          press OnClickReputation
          press OnClickDonation
          press OnClickResearch
          press OnClickAdPlusOne
          press OnClickAdPlusTen
          press MoreGameBtnClick
          press OnClickNight
          press OnClickGrid
          press OnClickSpeed
          expect iv_pc == 101000
          expect iv_gc == 10100
          expect iv_dc == 600
          expect iv213 == 10
          expect reputation == 1000
          expect donation == 500
          expect-count DebugNight == 1
          expect-count GridCell == 4096)");
  EXPECT_EQ(Time::Scale(), 5);
  // Each level-up is celebrated over the whole screen.
  Play(R"(expect AdWatchedCount_Pine100 == 11
          expect AdWatchedCount_Pine2500 == 11
          press OnClickWorkerLevelUp
          expect wk_0 == "0_0,2,0,14,12,12,12,12,28"
          press OnClickBg
          wait 2
          press OnClickBg
          wait 0.5
          press OnClickCampLevelUp
          expect cp_lv == 2
          press OnClickBg
          wait 2
          press OnClickBg
          wait 0.5)");
  // The research button was pressed above with nothing under way; here it is pressed during a
  // study and sets its saved progress to 100.
  Play(R"(include open_centre_menu.inc
          press OnClickButton/2
          wait 0.5
          press OnClickResearchSlot/0
          press OnClickResearchStart
          wait 1
          press OnClickResearch
          expect researchp_wa == 100)");

  GoTo("SnowMountain");
  Play(R"(expect-count DebugPanel == 1
          press OnClickGrid
          expect-count GridCell == 4096
          press OnClickExit
          wait 0.1)");
  // Once closed with its exit button, the panel does not come back by switching the mode on.
  GameManager::instance->SetActiveDebugMode(true);
  Play("expect-count DebugPanel == 0");

  // Comes last, as it empties the save and quits the game.
  DebugManager::instance->OnClickReset();
  EXPECT_FALSE(PrefsStore::HasKey("iv_pc"));
  EXPECT_TRUE(Application::IsQuitting());
}

}  // namespace
