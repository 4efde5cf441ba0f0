/*
 * Drives the shop's special offers and the exchange's videos through restarts, odd clocks and
 * damaged saves. State is written under the stored keys before the camp is entered, then read back
 * from the panels and the store. Expected times often lack their last digit, because a few seconds
 * pass while a panel opens.
 */
#include <fmt/core.h>

#include "ads/ad_count_controller.h"
#include "core/player_data.h"
#include "panels/shop_goods.h"
#include "platform/system/date_time.h"
#include "support/game_test.h"
#include "ui/ui_manager.h"

namespace {

class ShopTest : public GameTest {
 protected:
  void OpenSpecials() {
    UIManager::instance->ShowShop();
    Play("wait 0.4\npress OnClickTab/2");
  }

  void StoreOffer(int slot, int entry, int amount) {
    // The entry and its amount live under two keys of the same slot, and both are needed for a
    // price.
    Play(fmt::format("set shop_event_{0} {1}\nset shop_event_{0}_amount {2}", slot, entry, amount));
  }
};

TEST_F(ShopTest, TheRestockClockRunsWhileTheGameIsClosed) {
  Play("set shop_quit_rs 600");
  EnterCamp();
  OpenSpecials();
  Play("press OnClickPurchase\nback\nexpect shop_quit_rs == 600");

  // Of 600 seconds 300 are left, shown as 0:04:5x once the panel is up. The next 300 use them up,
  // which starts a full period and puts the sold item back on sale.
  Restart(300);
  OpenSpecials();
  Play("expect-text \"0:04:5\"\nexpect shop_event_0_isSoldout == 1\nback");

  Restart(300);
  OpenSpecials();
  Play("expect-text \"3:00:00\"\nexpect shop_event_0_isSoldout == 0");
}

TEST_F(ShopTest, AClockTurnedBackNeverMakesTheWaitLongerThanOnePeriod) {
  Play("set shop_quit_rs 10000\nset shop_quit_h 15");
  EnterCamp();
  OpenSpecials();
  // The stored 10000 seconds alone would show 2:46:40. The saved 15 lies ahead of the clock's
  // noon, which lengthens the wait, and the limit holds it at three hours.
  Play("expect-text \"3:00:00\"\nexpect shop_event_0_amount == 0");
}

TEST_F(ShopTest, ARestockUnderThePlayersEyesShowsThePriceThatIsCharged) {
  Play("set shop_quit_rs 2\nset iv_first 0\nset iv_gc 5000");
  StoreOffer(5, 10, 15);
  EnterCamp();
  OpenSpecials();
  // The purchase panel stays open while the two seconds run out, so the offer changes beneath it.
  Play("press OnClickItem/5\nwait 2");
  const int price = EventOffers::Read(5).price;
  // Play throws when an expectation fails, so this asserts that the old price, 15 * 150, is gone
  // from the screen.
  EXPECT_THROW(Play("expect-text \"2250\""), PlayFailure);
  Play("press OnClickPurchase");
  EXPECT_EQ(PlayerData::GoldCone(), 5000 - price);
}

TEST_F(ShopTest, OffersArePricedBySlotAndDamagedOnesAreDrawnAnew) {
  // The same entry and amount are priced by slot: free in 0, 7500 pine cones in 3, 300 gold cones
  // in 7.
  for (const int slot : {0, 3, 7}) StoreOffer(slot, 10, 2);
  StoreOffer(1, 61, 2);
  StoreOffer(2, 5, -4);
  EnterCamp();
  EXPECT_EQ(EventOffers::Read(0).price, 0);
  EXPECT_EQ(EventOffers::Read(3).price, 7500);
  EXPECT_EQ(EventOffers::Read(3).coneType, ConeType::kPine);
  EXPECT_EQ(EventOffers::Read(7).price, 300);
  EXPECT_EQ(EventOffers::Read(7).coneType, ConeType::kGold);
  // Entry 61 and the amount of -4 are both refused with a warning, and the slots end up with
  // offers that have a price.
  for (const int slot : {1, 2}) {
    EXPECT_GT(EventOffers::Read(slot).price, 0);
    EXPECT_TRUE(Warned(fmt::format("shop_event_{}", slot)));
  }
}

class ExchangeTest : public GameTest {
 protected:
  void Open() {
    UIManager::instance->ShowInAppShop();
    game.Wait(0.4);
  }
};

TEST_F(ExchangeTest, TheVideoCoolsDownAcrossAKill) {
  EnterCamp();
  Open();
  Play("press OnClickPurchase/0\nuntil iv_gc == 120 4");

  Restart(30);
  Open();
  // A video pays 20 gold cones and rests for a minute. After 30 seconds away less than half of it
  // is left, and the button can't be pressed yet.
  Play("expect-text \"00:2\"");
  EXPECT_THROW(Play("press OnClickPurchase/0"), PlayFailure);
  Play("wait 30\npress OnClickPurchase/0\nuntil iv_gc == 140 4");
}

TEST_F(ExchangeTest, AClockTurnedBackNeverMakesTheWaitLongerThanOneCoolDown) {
  Play("set quit_rs 30\nset quit_h 15");
  EnterCamp();
  Open();
  // The wait goes up to the full minute instead of the 30 seconds stored, and no further.
  Play("expect-text \"01:00\"\nwait 61\npress OnClickPurchase/0\nuntil iv_gc == 120 4");
}

TEST_F(ExchangeTest, AClaimedRowRestsByTheWallClock) {
  // A count beyond the goal is shown as the goal, 3 / 3, and can be claimed.
  Play("set AdWatchedCount_Pine100 99");
  EnterCamp();
  Open();
  // Claimed as a second begins, the minute's rest has 59 whole seconds left.
  WallClock::Script(DateTime::Now());
  Play(R"(expect-text "3 / 3"
          press OnClickGetFreeButton
          expect iv_gc == 200
          expect CoolTime_Pine100 > "2030-01-01T12:01:00"
          expect-text "00:59")");

  Restart(30);
  Open();
  // The resting row has no video button, which leaves four of five. When its time is cleared, the
  // button returns and the count starts again at 0.
  Play(R"(expect-text "00:2"
          expect-count OnClickWatchAdButton == 4
          until CoolTime_Pine100 == "" 30
          expect-count OnClickWatchAdButton == 5
          expect-text "0 / 3")");
}

TEST_F(ExchangeTest, ARestThatIsOverOrUnreadableIsNoRest) {
  // The first time has passed. The second would lie in the future if it could be read, so its
  // removal shows that the form was refused. The negative count becomes 0.
  Play(R"(set CoolTime_Pine100 "2029-12-31T12:00:00"
          set CoolTime_Pine200 "1/1/2031 9:00 AM"
          set AdWatchedCount_Pine500 -7)");
  EnterCamp();
  Open();
  Play(R"(expect-count OnClickWatchAdButton == 5
          expect CoolTime_Pine100 == ""
          expect CoolTime_Pine200 == ""
          expect-text "0 / 10")");
  EXPECT_TRUE(Warned("CoolTime_Pine200"));

  AdCountController::ForceRaiseAll(10);
  // The store holds the full 10, while the row shows no more than its goal of 3.
  Play("expect AdWatchedCount_Pine100 == 10\nexpect-text \"3 / 3\"\nexpect-count OnClickGetFreeButton == 2");
}

TEST_F(ExchangeTest, AmountsAreGroupedAsThePlayersSystemWritesThem) {
  game.options.launch.locale = "de_DE";
  EnterCamp();
  Open();
  Play(R"(expect-text "x2.500"
          press OnClickTab/1
          expect-text "x96.000"
          press OnClickTab/2
          expect-text "8.000")");
}

}  // namespace
