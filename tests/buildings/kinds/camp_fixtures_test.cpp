// The camp centre, the campfire and the farm.
#include "buildings/kinds/b_camp_fire.h"
#include "buildings/kinds/b_center.h"
#include "buildings/kinds/b_farm.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "platform/render/particle_emitter.h"
#include "support/guest_test.h"
#include "ui/ui_action_info.h"
#include "ui/ui_manager.h"

namespace {

using CampFixturesTest = GuestTest;

TEST_F(CampFixturesTest, TheChimneyWorksUntilTheLastJobEnds) {
  EnterQuietCamp();
  B_Center& center = *B_Center::uniqueInstance;
  // Each start needs its own end, whatever its argument: after two starts the first end leaves one
  // job open and the smoke must go on.
  center.StartCraftAnimation(true);
  center.StartCraftAnimation(false);
  center.EndCraftAnimation();
  EXPECT_TRUE(center.chimneySmoke->IsPlaying());
  center.EndCraftAnimation();
  EXPECT_FALSE(center.chimneySmoke->IsPlaying());
}

TEST_F(CampFixturesTest, MoreFuelLengthensTheBurnUnderOneGauge) {
  EnterQuietCamp();
  B_CampFire& fire = *B_CampFire::uniqueInstance;
  fire.AddFuel_Wood();
  // The extra half second keeps the later checks midway between whole seconds, clear of the moment
  // at which the fuel count drops.
  game.Wait(20.5);
  PlayerData::ResearchLvUp_CampFireEfficiency();
  PlayerData::ResearchLvUp_CampFireEfficiency();
  fire.AddFuel_Charcoal();
  // 40 is what the wood has left after 20 whole seconds, and 360 is what charcoal adds at the
  // raised efficiency. The fire therefore burns for 400 seconds more: still lit after 399, out
  // after one more.
  EXPECT_EQ(fire.remainFuel, 40 + 360);
  game.Step();
  EXPECT_EQ(Scene::FindAll<UI_ActionInfo>().size(), 1u);
  game.Wait(399);
  EXPECT_TRUE(fire.isOn);
  game.Wait(1);
  EXPECT_FALSE(fire.isOn);
}

TEST_F(CampFixturesTest, AFarmWithADamagedCropStillRipens) {
  Play(R"(
    set bdc_fm 1
    set bd_fm0 "10,11,10"
    set farm_empty11 0
    set farm_ct11 77
    set farm_rf11 -5
    set farm_cy11 9)");
  EnterQuietCamp();
  const auto& farm = Find<B_Farm>(PlacableObjectID::Farm);
  EXPECT_EQ(farm.CropCount(), 12);
  // The stored crop type 77 names no crop and must be read as a mushroom. The other damaged values
  // must not keep the plot from ripening either, which the single bubble within the time limit
  // shows.
  EXPECT_EQ(farm.CurrentCropType(), CropType::Mushroom);
  Play("expect farm_cy11 == 1\nuntil-count EventBubble == 1 26");
}

// The camp is rearranged between a plot's pulling up and its product's drop.
TEST_F(CampFixturesTest, AProductDueWhileTheCampIsRearrangedDropsWhenItIsPutBack) {
  Play(R"(
    set cp_lv 16
    set iv13 1
    set bdc_fm 1
    set bd_fm0 "1,11,10"
    set farm_empty11 0
    set farm_ct11 1
    set farm_cy11 2)");
  EnterQuietCamp();
  Play("look 17.5 13.5\nuntil-count EventBubble == 1 60\nwait 1\npress EventBubble");
  // Each plot costs the worker a point of energy as it is pulled up.
  const Worker& worker = *WorkerManager::instance->CurrentSelectedWorker();
  // The loop below ends on the first frame in which a plot has cost energy, so the rearranging
  // starts before that plot's product has dropped.
  const int energy = worker.CurrentEnergy();
  while (worker.CurrentEnergy() == energy) game.Step();
  // One second passes with the camp taken up, time enough for a product to fall due while its farm
  // is not in place. After the okay all four products must still appear and reach the stock.
  UIManager::instance->ShowReinstall();
  game.Wait(1);
  UIManager::instance->OnClickReinstallOkay();
  Play("until-count ItemObject == 4 30\nwait 2\nsweep\nexpect iv52 == 4\nexpect farm_hv11 == \"\"");
}

}  // namespace
