/*
 * Drives the panels for donation, kitchen, recruiting, research, workers and shop as a player
 * would, by pressing buttons and reading the stored values. Many tests set up stock and camp
 * before entering, open a panel through the UI manager and then run a script. The cases centre on
 * state that must survive interruptions: lent tools, free draws and stopped research. The last
 * suite repeats one walk through three panels for each side camp.
 */
#include <fmt/core.h>

#include "ads/ad_system.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "items/item.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace {

using CampWorkPanelsTest = GameTest;

TEST_F(CampWorkPanelsTest, ALentToolCannotBeDonated) {
  Play("set iv_first 0\nset iv11 1\nset bdc_ms 1\nset bd_ms \"1,16,55\"");
  EnterCamp();
  // The stored count stays at 1 while the axe is lent, so the donation must look at what is free,
  // not at what is stored.
  ASSERT_TRUE(PlayerData::BorrowItem({kAxe, 1}));
  UIManager::instance->ShowDonation();
  Play(R"(wait 0.4
          press OnClickSlot/0
          press OnClickDonation
          expect-text "Some materials are missing."
          expect donation == 0
          expect iv11 == 1)");

  // The panel is still open with the slot chosen; once the axe is back, the same press goes
  // through.
  PlayerData::ReturnBorrow({kAxe, 1});
  Play("press OnClickDonation\nexpect iv11 == 0\nexpect donation > 0");
}

TEST_F(CampWorkPanelsTest, TheLunchboxTakesEightDifferentFoods) {
  Play("set iv_first 0");
  for (const int id : {51, 52, 53, 54, 55, 56, 57, 76, 85}) Play(fmt::format("set iv{} 1", id));
  EnterCamp();
  UIManager::instance->ShowKitchen();
  Play("wait 0.4\npress OnClickTab/4");
  // Slot 0 pressed twice counts once. Slots 1 to 6 and 8 then make eight foods, so slot 7 comes
  // too late and its food, 76, is kept.
  for (const int slot : {0, 0, 1, 2, 3, 4, 5, 6, 8, 7}) Play(fmt::format("press OnClickSlot/{}", slot));
  Play(R"(expect-text "+100"
          press OnClickPacking
          until iv51 == 0 20
          until iv85 == 1 20
          expect iv57 == 0
          expect iv76 == 1)");
}

TEST_F(CampWorkPanelsTest, AFreeDrawIsNotLostByClosingThePanelOrTheGameAsTheVideoEnds) {
  EnterCamp();
  for (const std::string_view ending : {"back", "quit", "kill"}) {
    // Preferences outlive the game, so the draw won in the previous round has to be cleared.
    PrefsStore::SetInt("recru_exist", 0);
    UIManager::instance->ShowRecruit();
    Play(R"(wait 0.4
            press OnClickAdRecruit
            until-count StandInVideo == 0 4)");
    // Strikes just as the video has closed, before the draw is known to have been granted.
    Play(ending);
    const bool gameEnded = ending != "back";
    // After a quit or a kill the draw has to turn up in the next session. After closing the panel
    // it has to arrive without opening it again.
    if (gameEnded) {
      EnterCamp();
      UIManager::instance->ShowRecruit();
    }
    Play("wait 2");
    EXPECT_EQ(PrefsStore::GetInt("recru_exist"), 1) << ending;
    if (gameEnded) Play("back\nwait 0.5");
  }
}

TEST_F(CampWorkPanelsTest, AFreeDrawWaitsBehindTheNextVideo) {
  EnterCamp();
  UIManager::instance->ShowRecruit();
  Play("wait 0.4\npress OnClickAdRecruit\nuntil-count StandInVideo == 0 4");
  // Starts a second video in the gap after the first. The draw must be held back while that one
  // plays, then be given shortly after it ends.
  AdSystem::ShowAd([] {});
  Play(R"(wait 1.5
          expect-count StandInVideo == 1
          expect recru_exist == 0
          until-count StandInVideo == 0 4
          until recru_exist == 1 3)");
}

TEST_F(CampWorkPanelsTest, AResearchThatStopsUnderTheOpenPanelIsOfferedToContinueWithoutNewMaterials) {
  // Stocked once: nothing is added later, so continuing must not ask for the materials again.
  Play("set iv_first 0\nset reputation 300\nset iv101 10\nset iv102 10\nset iv16 5");
  EnterCamp();
  UIManager::instance->ShowResearch();
  Play("wait 0.4\npress OnClickResearchStart\nuntil researchp_wa >= 2 40");
  UIManager::instance->ShowResearch();
  Play("wait 0.4\nexpect-text \"Stop\"");

  // Without energy the cat gives up. The panel stays open meanwhile and has to change its button
  // from "Stop" to "Continue" by itself.
  WorkerManager::instance->CurrentSelectedWorker()->currentEnergy = 0;
  Play("wait 7\nexpect-text \"Continue\"");
  WorkerManager::instance->CurrentSelectedWorker()->currentEnergy = 10;
  Play("press OnClickResearchStart\nuntil researchp_wa >= 4 40");
}

TEST_F(CampWorkPanelsTest, OnASideCampTheTravellerIsNeitherDismissedNorDressed) {
  Play("set cp_lv 3\nset wk_ct 2\nset wk_1 \"1_3,1,0,7,6,5,4,7,14\"");
  EnterCamp();
  for (const auto& [traveller, title] : {std::pair{1, "Worker"}, {0, "Chief Cat"}}) {
    // The destination and the traveller are stored before the map changes, as the new camp is set
    // up from them.
    PrefsStore::SetString("bt_name", "Cave");
    PrefsStore::SetInt("bt_worker", traveller);
    GameManager::instance->ChangeMap("Cave");
    // On a side camp button 0 belongs to the traveller, whichever cat that is; the title tells the
    // two apart. Feeding stays possible.
    Play(fmt::format(R"(wait 1
                        press OnClickWorker/0
                        wait 0.5
                        expect-panel Worker
                        expect-text "{}"
                        expect-count OnClickFire == 0
                        expect-count OnClickSkin == 0
                        expect-count OnClickEat == 1
                        back
                        wait 0.5)",
                     title));
  }
}

// What one side camp's panels should end with. The name also serves as the map's name and as the
// suffix of the test, so it may hold only letters and digits.
struct SideCamp {
  const char* name;
  // The last entry of each panel's local tab, and the item that it names.
  int lastDish, dish, lastCraft, craft, lastGood, good;
};

constexpr SideCamp kSideCamps[] = {{"Cave", 5, kCrayfishStew, 13, kAnvil, 8, kStewHerbs},
                                   {"Playground", 12, kFishSandwich, 18, kTeaserWand, 3, kStarSugar},
                                   {"SnowMountain", 2, kCatnipIceCream, 2, kChisel, 2, kIceCreamChurn}};

class SideCampPanelsTest : public GameTest, public testing::WithParamInterface<SideCamp> {
 protected:
  // Shows that an entry is the last by finding no button after it: for the Cave's dishes it
  // presses 5 and expects no 6. The item's name proves that the right list is open.
  void ExpectLastEntry(std::string_view cell, int index, int item) {
    Play(fmt::format("wait 0.4\npress {0}/{1}\nexpect-count {0}/{2} == 0\nexpect-text \"{3}\"\nexpect-fit", cell, index,
                     index + 1, Item(item, 1).Name()));
  }
};

TEST_P(SideCampPanelsTest, OpenOnTheCampsOwnRecipesAndGoods) {
  const SideCamp& camp = GetParam();
  Play("set iv_first 0\nset iv_gc 100\nset iv_dc 10");
  EnterCamp();
  PrefsStore::SetString("bt_name", camp.name);
  GameManager::instance->ChangeMap(camp.name);
  game.Wait(1);

  UIManager::instance->ShowKitchen();
  ExpectLastEntry("OnClickRecipe", camp.lastDish, camp.dish);
  Play("back\nwait 0.5");
  UIManager::instance->ShowWorkShop();
  ExpectLastEntry("OnClickRecipe", camp.lastCraft, camp.craft);
  Play("back\nwait 0.5");
  UIManager::instance->ShowShop();
  ExpectLastEntry("OnClickItem", camp.lastGood, camp.good);
  Play(fmt::format("press OnClickPurchase\nexpect iv{} == 1", camp.good));
  // Of 110 cones in both kinds, the herbs take 100 and the other two goods 10. The sum does not
  // tell which kind paid.
  EXPECT_EQ(PlayerData::GoldCone() + PlayerData::DiaCone(), camp.good == kStewHerbs ? 10 : 100);
}

INSTANTIATE_TEST_SUITE_P(Camps, SideCampPanelsTest, testing::ValuesIn(kSideCamps),
                         [](const auto& each) { return each.param.name; });

}  // namespace
