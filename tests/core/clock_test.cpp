/*
 * Checks the world clock, the stored real time and the boosts that run down by it. The world clock
 * moves in steps of 5 through a day of 360, while StoredClock tells how many seconds have passed
 * since a saved moment. The later tests mix play, pauses, trips and kills to show that each second
 * is charged to a boost once, whether it was played or spent away.
 */
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/stored_clock.h"
#include "core/time_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/system/time.h"
#include "support/game_test.h"

namespace {

class Clock : public GameTest {
 protected:
  // Runs to the very frame in which the world clock reaches that time.
  void RunTo(float time) {
    // The comparison is exact, so the time asked for must be one on which the clock lands, a
    // multiple of 5 below 360. If the clock already stands there, no frame is run.
    Time::SetScale(20);
    while (TimeManager::instance->currentTime != time) game.Step();
    // Back to normal speed, so that the waits of the tests count plain seconds again.
    Time::SetScale(1);
  }
};

TEST_F(Clock, TheDayRunsThroughItsPhasesAndSavesEachMorning) {
  EnterCamp();
  const TimeManager& clock = *TimeManager::instance;
  const DateTime firstMorning = StoredClock("global_").Read();

  RunTo(90);
  EXPECT_FLOAT_EQ(clock.clockArrow->localRotation, -90);
  // Each change of phase is checked at the last step before it and at the step itself, such as 235
  // and 240.
  const std::pair<float, TimeType> phases[] = {{235, TimeType::Day},     {240, TimeType::Evening},
                                               {310, TimeType::Evening}, {315, TimeType::Night},
                                               {355, TimeType::Night},   {0, TimeType::Day}};
  for (const auto& [time, phase] : phases) {
    RunTo(time);
    EXPECT_EQ(clock.currentTimeType, phase) << time;
  }
  EXPECT_EQ(clock.currentDayCount, 1);
  EXPECT_GT(StoredClock("global_").Read(), firstMorning);
}

TEST_F(Clock, FrozenWorldTimeKeepsWhatItHadGathered) {
  EnterCamp();
  RunTo(5);
  game.Wait(3);
  TimeManager::instance->Pause();
  game.Wait(8);
  TimeManager::instance->Resume();
  // The 3 seconds before the pause count and the 8 within it do not. Of the 5 seconds for a step 2
  // are missing, which is 120 frames, so one frame fewer must change nothing.
  game.Step(119);
  EXPECT_EQ(TimeManager::instance->currentTime, 5);
  game.Step();
  EXPECT_EQ(TimeManager::instance->currentTime, 10);
}

TEST_F(Clock, ASideCampGrowsTheTripRewardAndLeavesTheYieldAlone) {
  EnterCamp();
  PrefsStore::SetInt("bt_yield", 12);
  GameManager::instance->ChangeMap("Cave");
  game.Step(2);
  RunTo(175);
  Play("expect bt_reward == 0");
  RunTo(0);
  Play(R"(expect bt_reward == 2
          quit
          expect bt_yield == 12)");
}

TEST_F(Clock, AnyNumberOfDaysAwayCountsAsOne) {
  game.StartEmpty();
  constexpr int kHour = 3600;
  constexpr int kDay = 24 * kHour;
  const StoredClock clock("test_");
  EXPECT_EQ(clock.ElapsedSeconds(), 0);

  // Whole days beyond the first are dropped but the hours over them stay: 3 days and 1 hour count
  // as 25 hours. A clock set back gives a negative number, which is passed on as it is.
  const std::pair<int, int> cases[] = {{3599, 3599},     {13 * kHour, 13 * kHour},         {kDay, kDay},
                                       {2 * kDay, kDay}, {3 * kDay + kHour, kDay + kHour}, {-2 * kHour, -2 * kHour}};
  for (const auto& [away, counted] : cases) {
    clock.Save(DateTime::Now().AddSeconds(-away));
    EXPECT_EQ(clock.ElapsedSeconds(), counted) << away;
  }

  // A 13 here makes no valid date, so the clock warns and counts no time.
  PrefsStore::SetInt("test_m", 13);
  EXPECT_EQ(clock.ElapsedSeconds(), 0);
  EXPECT_TRUE(Warned("test_"));
}

TEST_F(Clock, BoostsLoseTheTimeAwayAndThenASecondEverySecond) {
  EnterCamp();
  PlayerData::SetExpBoostCoupon(100);
  PlayerData::SetGuestBoostCoupon(1000);
  game.Quit();
  game.Pause(250);
  EnterCamp();
  EXPECT_EQ(PlayerData::ExpBoostCoupon(), 0);
  const int left = PlayerData::GuestBoostCoupon();
  // 1000 - 250, with some room for the seconds that the steps themselves take.
  EXPECT_NEAR(left, 750, 2);

  game.Wait(3);
  EXPECT_EQ(PrefsStore::GetInt("coupon_guestboost"), left - 3);
}

TEST_F(Clock, ATripBetweenCampsCountsBoostsDownOnceAndTheTimeInTheBackgroundStillCounts) {
  EnterCamp();
  PlayerData::SetGuestBoostCoupon(1000);
  game.Wait(100);
  GameManager::instance->ChangeMap("Cave");
  game.Step(2);
  EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 900, 3);

  game.Wait(100);
  game.Pause(50);
  game.Wait(50);
  GameManager::instance->ChangeMap("Main");
  game.Step(2);
  // 900 less 100 played, 50 in the background and 50 more played.
  EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 700, 3);
}

TEST_F(Clock, AKillKeepsTheTimePlayedSinceTheClockWasWrittenOutOfTheTimeAway) {
  constexpr int kHour = 3600;
  // A tent, so that the main camp yields something to be paid for an absence.
  game.Set("bdc_tt", 1);
  game.Set("bd_tt0", "1,22,37,0,0");
  EnterCamp();
  PlayerData::SetGuestBoostCoupon(2 * kHour);
  GameManager::instance->ChangeMap("Cave");
  game.Wait(kHour + 100);
  Restart(100);
  // Of 7200 seconds 3700 were played and 100 spent away, which leaves 3400. Taking the played time
  // for absence as well would use up the boost and bring the login bonus.
  EXPECT_NEAR(PlayerData::GuestBoostCoupon(), kHour - 200, 3);
  Play("expect-count LoginBonus == 0");

  // The time away still counts after the next kill, and only once.
  game.Wait(100);
  Restart(kHour);
  EXPECT_NEAR(PlayerData::GuestBoostCoupon(), 0, 0);
  Play("expect-count LoginBonus == 1");
}

}  // namespace
