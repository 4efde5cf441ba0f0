// The camp centre, the campfire and the farm.
#include "buildings/kinds/b_camp_fire.h"
#include "buildings/kinds/b_center.h"
#include "buildings/kinds/b_farm.h"
#include "core/player_data.h"
#include "platform/render/particle_emitter.h"
#include "support/guest_test.h"
#include "ui/ui_action_info.h"

namespace {

using CampFixturesTest = GuestTest;

TEST_F(CampFixturesTest, TheChimneyWorksUntilTheLastJobEnds) {
  EnterQuietCamp();
  B_Center& center = *B_Center::uniqueInstance;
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
  game.Wait(20.5);
  PlayerData::ResearchLvUp_CampFireEfficiency();
  PlayerData::ResearchLvUp_CampFireEfficiency();
  fire.AddFuel_Charcoal();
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
  EXPECT_EQ(farm.CurrentCropType(), CropType::Mushroom);
  Play("expect farm_cy11 == 1\nuntil-count EventBubble == 1 26");
}

}  // namespace
