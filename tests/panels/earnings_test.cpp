/*
 * Checks what a player is paid for time away and for a trip, by writing the stored yield or
 * reward, letting time pass and reading the panel and the cone count. Pine cones start at 1000
 * here, so the totals of 1100, 1200 and 1600 are that plus one payment.
 */
#include <climits>
#include <string>

#include "core/game_manager.h"
#include "core/player_data.h"
#include "items/item_bundle.h"
#include "support/game_test.h"

namespace {

constexpr int kHour = 3600;

// A side camp leaves the stored yield alone, so it needs no buildings to stand for it.
class Earnings : public GameTest {
 protected:
  void EnterCaveWithYield(int yield) {
    EnterCamp();
    PrefsStore::SetInt("bt_yield", yield);
    GameManager::instance->ChangeMap("Cave");
    game.Wait(1);
  }

  void Away(int seconds) {
    game.Pause(seconds);
    game.Wait(0.5);
  }

  void OfferTripReward(int reward, int yield) {
    PrefsStore::SetInt("bt_reward", reward);
    PrefsStore::SetInt("bt_yield", yield);
    GameManager::instance->CheckBusinessTripReward();
    game.Wait(0.5);
  }
};

TEST_F(Earnings, WholeHoursAwayArePaidOnceUpToTwelve) {
  EnterCaveWithYield(10);
  Away(kHour - 2);
  Play("expect-panel none");

  // A whole hour pays a quarter of the yield, and the sum is rounded down: at 10, one hour is 2.5
  // and pays 2, five are 12.5 and pay 12. A minute short of twelve hours counts as eleven, so 27;
  // twenty hours stop at twelve, so 30.
  for (const auto& [seconds, pay] : {std::pair{kHour, 2}, {5 * kHour, 12}, {12 * kHour - 60, 27}, {20 * kHour, 30}}) {
    const int before = PlayerData::PineCone();
    Away(seconds);
    // The panel is still open during this second absence, which must add nothing. Two more hours
    // would turn the first row's 2 into 7.
    Away(2 * kHour);
    Play(R"(expect-count LoginBonus == 1
            expect-fit
            back
            back
            wait 0.5)");
    EXPECT_EQ(PlayerData::PineCone() - before, pay) << seconds;
  }
}

TEST_F(Earnings, QuittingWithThemOnTheScreenPaysThem) {
  EnterCaveWithYield(100);
  Away(4 * kHour);
  Play("expect-panel LoginBonus");
  game.Quit();
  EnterCamp();
  Play(R"(expect iv_pc == 1100
          expect-count LoginBonus == 0)");
}

TEST_F(Earnings, OnlyAFinishedVideoDoublesThem) {
  EnterCaveWithYield(100);
  Away(4 * kHour);
  // Skipping pays nothing and leaves the offer open, so the second video can still pay 2 * 100.
  Play(R"(press OnClickAd
          wait 1
          press OnClickSkip
          wait 2
          expect iv_pc == 1000
          expect-panel LoginBonus
          press OnClickAd
          until iv_pc == 1200 6
          wait 1
          expect-panel none)");
}

TEST_F(Earnings, OwedEarningsBeyondWhatCanBeEarnedAreBroughtIntoRangeAndNeverLowerACount) {
  // Each is paid once, after one at the top of its range was already held.
  struct Close {
    const char* how;
    const char* script;
    int times;
  };
  for (const auto& [how, script, times] :
       {Close{"closed", "back", 1}, Close{"doubled by a video", "press OnClickAd", 2}}) {
    SCOPED_TRACE(how);
    game.Set("iv_first", 0);
    game.Set("iv_pc", 50);
    game.Set("iv_gc", 50);
    game.Set("iv23", 7);
    // Gold is cut to 10 and item 23 to 5 before any doubling. Pine cones stop at INT_MAX, where a
    // plain 50 + 2147483647 would overflow.
    game.Set("lb_owed", "2147483647,2147483647,23:2147483647");
    EnterCamp();
    EXPECT_TRUE(Warned("lb_owed"));
    Play(std::string(script) + R"(
         until-count LoginBonus == 0 6)");
    EXPECT_EQ(PlayerData::PineCone(), INT_MAX);
    EXPECT_EQ(PlayerData::GoldCone(), 50 + times * 10);
    EXPECT_EQ(PlayerData::ItemList().GetHeldCount(23), 7 + times * 5);
    game.Kill();
  }
}

TEST_F(Earnings, AnHourPlayedOnASideCampIsNoTimeAway) {
  // A tent, so that the main camp yields something.
  game.Set("bdc_tt", 1);
  game.Set("bd_tt0", "1,22,37,0,0");
  EnterCamp();
  GameManager::instance->ChangeMap("Cave");
  // Waiting plays the hour through, whereas Away pauses the game.
  game.Wait(kHour + 60);
  GameManager::instance->ChangeMap("Main");
  game.Wait(1);
  Play(R"(expect-panel BusinessTripResult
          expect-count LoginBonus == 0)");
}

TEST_F(Earnings, ACampThatYieldsNothingOffersNothing) {
  EnterCamp();
  Restart(5 * kHour);
  Play("expect-panel none");
}

TEST_F(Earnings, TheTripRewardIsCappedAndWaitsUntilItIsConfirmed) {
  EnterCamp();
  OfferTripReward(4, 300);
  Play("expect-panel none");
  // The offer is capped at twice the yield, 600, but the store keeps the full 1000 until the
  // confirmation pays and clears it.
  OfferTripReward(1000, 300);
  Play(R"(back
          wait 0.5
          expect bt_reward == 1000)");
  OfferTripReward(1000, 300);
  Play(R"(expect-text "600"
          expect-fit
          press OnClickConfirm
          expect iv_pc == 1600
          expect bt_reward == 0)");
}

}  // namespace
