/*
 * Checks how payments to a lodging or a service gather into a single bubble and what a tap on it
 * brings. A test stores one building, enters the camp, pays in through EarnMoney and compares the
 * cone balances around the tap. The building's record must be stored before the camp is entered,
 * and the world's clock stays paused unless a test resumes it.
 */
#include "buildings/accommodation_building.h"
#include "buildings/buildings_test.h"
#include "buildings/service_building.h"
#include "core/player_data.h"
#include "core/time_manager.h"
#include "ui/ui_event_bubble.h"

namespace {

using ConeType::Balance, ConeType::kDia, ConeType::kGold, ConeType::kPine;
using Type = BuildingObjectType;
using Cones = std::array<int, 3>;

// Each test works with one building, so the bubble that Collect presses can only be that
// building's.
class TakingsTest : public BuildingsTest {
 protected:
  // The world's clock stands, so that no real guest adds to what the test pays in.
  template <class Kind>
  Kind& Enter(Type type, const std::string& code, const std::string& record) {
    Store(code, {record});
    EnterCamp();
    TimeManager::instance->Pause();
    return First<Kind>(type);
  }
  AccommodationBuilding& TentForTwo() { return Enter<AccommodationBuilding>(Type::Tent, "tt", "1,28,36,0,0"); }
  ServiceBuilding& Hammock() { return Enter<ServiceBuilding>(Type::Hammock, "hm", "1,27,37"); }

  // What a tap on the one bubble brings.
  Cones Collect() {
    // The pause before the tap lets the bubble appear, and the one after it lets the cones arrive
    // before the balances are read again.
    const Cones before{Balance(kPine), Balance(kGold), Balance(kDia)};
    Play("wait 0.5 \n expect-count EventBubble == 1 \n press EventBubble \n wait 1.5");
    return {Balance(kPine) - before[0], Balance(kGold) - before[1], Balance(kDia) - before[2]};
  }
};

TEST_F(TakingsTest, ALodgingPaysOnceForItsFamilyAndOnlyPineConesAreBoosted) {
  AccommodationBuilding& tent = TentForTwo();
  // The tent holds two, so the first payment alone raises no bubble. Later amounts replace the
  // earlier ones instead of adding up: 40, 40 and 45 bring 45.
  tent.EarnMoney(40, true);
  Play("expect-count EventBubble == 0");
  tent.EarnMoney(40, true);
  tent.EarnMoney(45, true);
  EXPECT_EQ(Collect(), (Cones{45, 0, 0}));

  // With the boost set, a payment of 40 pine cones brings 80. The gold cone further down stays at
  // 1 under the same boost.
  PlayerData::SetPineConeBoostCoupon(100);
  for (const int type : {kPine, kPine}) tent.EarnMoney(40, type);
  EXPECT_EQ(Collect(), (Cones{80, 0, 0}));
  for (const int type : {kPine, kPine, kGold, kPine, kDia}) tent.EarnMoney(1, type);
  EXPECT_EQ(Collect(), (Cones{0, 1, 0})) << "a rare cone replaces pine cones, and is never replaced";
}

TEST_F(TakingsTest, AServiceGathersFivePaymentsAndKeepsPineConesBehindADiaCone) {
  ServiceBuilding& hammock = Hammock();
  // Six payments of 10 bring 50, as the sixth finds the bubble full.
  for (int i = 0; i < 6; ++i) hammock.EarnMoney(10, true);
  EXPECT_EQ(Collect(), (Cones{50, 0, 0}));
  // The pine payment made before the gold one is paid beside it, and the one after it adds
  // nothing, hence 3 and 3.
  for (const int type : {kPine, kGold, kPine}) hammock.EarnMoney(3, type);
  EXPECT_EQ(Collect(), (Cones{3, 3, 0}));
  // The dia cones are paid alone and the 2 pine cones stay behind. The next payment of 5 comes out
  // with them as 7.
  for (const int type : {kPine, kDia, kGold}) hammock.EarnMoney(2, type);
  EXPECT_EQ(Collect(), (Cones{0, 0, 2}));
  hammock.EarnMoney(5, kPine);
  EXPECT_EQ(Collect(), (Cones{7, 0, 0}));
}

TEST_F(TakingsTest, FurtherPaymentsNeitherWidenABubblesBobNorBringBackATappedOne) {
  ServiceBuilding& hammock = Hammock();
  for (int i = 0; i < 5; ++i) hammock.EarnMoney(10, true);
  const SceneObject& bubble = hammock.Object().GetInChildren<UI_EventBubble>()->Object();
  const float madeAt = bubble.Position().y;
  // Watches the bob for three seconds. If each payment had started a bob of its own from wherever
  // the bubble stood, the height would drift away from where it was made.
  for (int i = 0; i < 30; ++i) {
    game.Wait(0.1f);
    ASSERT_NEAR(bubble.Position().y, madeAt, 0.25f);
  }
  Play("press EventBubble \n wait 0.4");
  // This payment arrives while the tapped bubble is on its way out, and must not scale it up
  // again.
  hammock.EarnMoney(10, true);
  game.Wait(0.3f);
  EXPECT_EQ(bubble.localScale.x, 0);
}

TEST_F(TakingsTest, ADirtyLodgingWaitsForACouponAndThenSpendsOne) {
  AccommodationBuilding& tent = TentForTwo();
  // Enter left the clock paused, and the cleaning this test waits for needs it running.
  TimeManager::instance->Resume();
  PlayerData::SetCount(PlayerData::Counter::Clean, 0);
  // Letting the guests go leaves the tent dirty. Without a coupon it stays occupied even after the
  // request to demolish, and no panel opens.
  tent.DeregisterGuests();
  tent.TryDemolish();
  Play("wait 3 \n expect-panel none");
  EXPECT_FALSE(tent.IsEmpty());
  PlayerData::AddCleanCouponCount(2);
  // One of the two coupons is spent without a tap or a bubble, and only then does the tent count
  // as empty.
  Play("wait 1.5 \n expect clean_coupon == 1 \n expect-count EventBubble == 0");
  EXPECT_TRUE(tent.IsEmpty());
}

}  // namespace
