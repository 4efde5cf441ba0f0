/*
 * Checks the rules by which the saved numbers change: experience from spending, camp levels,
 * limits, reputation, the choice of guests and skins. Tests put keys into the save before
 * EnterCamp, because the values are loaded there, then call PlayerData and look at both its
 * answers and the stored keys. Guests are partly drawn by chance, so their shares are measured
 * over many draws.
 */
#include "core/player_data.h"

#include <fmt/core.h>

#include <climits>
#include <map>

#include "core/global_object.h"
#include "core/numeric_db.h"
#include "quests/quest_manager.h"
#include "support/game_test.h"

namespace {

class SaveState : public GameTest {
 protected:
  // Without the workers' share, so that the sum is the saved bonus alone.
  void SetReputation(int value) {
    GlobalObject::Instance->mainWorkerReputation = 0;
    // AddReputation takes a difference, which is negative when the new value is lower.
    PlayerData::AddReputation(value - PrefsStore::GetInt("reputation"));
  }

  // How often each look is chosen.
  static std::map<int, double> Shares() {
    constexpr int kDraws = 20000;
    std::map<int, double> shares;
    // A guest that is never drawn has no entry, and the tests rely on that when they ask for the
    // size or for a key.
    for (int i = 0; i < kDraws; ++i) shares[PlayerData::GetNewGuestID()] += 1.0 / kDraws;
    return shares;
  }
};

TEST_F(SaveState, SpendingEarnsExperienceAndCarriesTheRemainder) {
  EnterCamp();
  struct Step {
    void (*add)(int);
    int amount, expAfter;
  };
  // 100 pine cones spent make a point: 250 give 2 and leave 50, and 60 more make 110, a third
  // point. Income gives nothing. Gold and dia cones need 10 for a point, and gold keeps a
  // remainder of its own, as 9 do not yet complete one with the pine cones left over.
  for (const auto& [add, amount, expAfter] : {Step{PlayerData::AddPineCone, -250, 2},
                                              {PlayerData::AddPineCone, 500, 2},
                                              {PlayerData::AddPineCone, -60, 3},
                                              {PlayerData::AddGoldCone, -9, 3},
                                              {PlayerData::AddGoldCone, -1, 4},
                                              {PlayerData::AddDiaCone, -20, 6}}) {
    add(amount);
    EXPECT_EQ(PrefsStore::GetInt("cp_exp"), expAfter) << amount;
  }
  PlayerData::SetExpBoostCoupon(60);
  // The boost doubles the 3 points: 6 + 2 * 3 = 12.
  PlayerData::OnConsumeEnergy(3);
  EXPECT_EQ(PlayerData::CampExp(), 12);
}

TEST_F(SaveState, EachGainRaisesOneLevelAtMostAndBringsItsUnlocks) {
  Play("set cp_lv 2");
  EnterCamp();
  // Level 3 costs 50 of the 160. The 110 left would pay for level 4 too, but that waits for the
  // next gain, even one of 0, and then costs 100.
  PlayerData::GainCampExp(160);
  Play(R"(expect cp_lv == 3
          expect cp_exp == 110
          expect cl_cs2 == 1)");
  EXPECT_EQ(PlayerData::workerSlot, 2);
  PlayerData::GainCampExp(0);
  Play(R"(expect cp_lv == 4
          expect cp_exp == 10)");
}

TEST_F(SaveState, HugeSumsStopAtTheLimit) {
  Play(R"(set cp_lv 30
          set research_repu 10
          set coupon_expboost 999)");
  EnterCamp();
  // The second round adds to sums that are already full, with the boost and the research raising
  // the amounts further.
  for (int twice = 0; twice < 2; ++twice) {
    PlayerData::AddPineCone(INT_MAX);
    PlayerData::GainCampExp(INT_MAX);
    PlayerData::AddReputation(INT_MAX);
    PlayerData::AddDonation(INT_MAX);
    PlayerData::AddCleanCouponCount(INT_MAX);
  }
  for (const char* key : {"iv_pc", "cp_exp", "reputation", "donation", "clean_coupon"}) {
    EXPECT_EQ(PrefsStore::GetInt(key), INT_MAX) << key;
  }
  EXPECT_EQ(PlayerData::Reputation(), INT_MAX);
  EXPECT_EQ(PlayerData::Level(), 30);
}

TEST_F(SaveState, ResearchScalesInSinglePrecision) {
  Play("set research_edu 8");
  EnterCamp();
  SetReputation(100);
  PlayerData::ResearchLvUp_ReputationMarketing();
  PlayerData::ResearchLvUp_Education();
  // These whole numbers depend on float rounding, so calculating in double could shift one of
  // them.
  EXPECT_EQ(PlayerData::Reputation(), 104);
  EXPECT_EQ(NumericDB::RequireWorkerExp(9), 549);
  EXPECT_EQ(NumericDB::RequireCeoExp(9), 1374);
  Play("expect research_edu == 9");
}

TEST_F(SaveState, OnlyRisesOfReputationAreReported) {
  EnterCamp();
  SetReputation(500);
  std::vector<int> rises;
  // Subscribed after the first change, so the rise to 500 is not in the list.
  QuestManager::instance->onReputation.Subscribe(QuestManager::instance, [&rises](int rise) { rises.push_back(rise); });
  SetReputation(300);
  SetReputation(350);
  EXPECT_EQ(rises, std::vector{50});
}

TEST_F(SaveState, ACampWithinReachIsAnnouncedUnlessItIsBought) {
  Play(R"(set cp_lv 12
          set map_cave 1)");
  EnterCamp();
  SetReputation(19999);
  Play("expect map_snowmountain_opened == 0");
  SetReputation(20000);
  Play(R"(expect map_snowmountain_opened == 1
          expect map_cave_opened == 0
          expect map_playground_opened == 0)");
}

TEST_F(SaveState, StrangersComeFirstTheRarestOfThemBeforeTheRest) {
  for (int kind = 1; kind <= 6; ++kind) game.Set(fmt::format("cl_cs{}", kind), 1);
  EnterCamp();
  SetReputation(1000);
  // Each visit makes a guest known, so the next draw goes to the next stranger in line.
  for (const int expected : {100, 5, 4, 3, 2, 1}) {
    EXPECT_EQ(PlayerData::GetNewGuestID(), expected);
    PlayerData::OnGuestVisit(expected);
  }
  Play("expect cl_scs0 == 2");
  EXPECT_FALSE(Shares().contains(100));
  SetReputation(2000);
  // Strangers take precedence over the draw by odds, so these two have to be met before guest 100
  // can come again.
  PlayerData::OnGuestVisit(101);
  PlayerData::OnGuestVisit(6);
  EXPECT_TRUE(Shares().contains(100));
}

TEST_F(SaveState, KnownGuestsComeByTheirOddsWhichTheBoostShifts) {
  for (int kind = 1; kind <= 5; ++kind) game.Set(fmt::format("cl_cs{}", kind), 2);
  EnterCamp();
  SetReputation(300);
  // The guests are gone through in order, each chosen with this chance: 1/6, then 5/6 * 1/6, then
  // 25/36 * 1/6, and the fourth gets the rest. The coupon set at the end of the first round halves
  // the chance for the second.
  for (const double stop : {1.0 / 6, 1.0 / 12}) {
    std::map<int, double> shares = Shares();
    EXPECT_EQ(shares.size(), 4u);
    for (int kind = 0; kind < 3; ++kind) EXPECT_NEAR(shares[kind], stop * std::pow(1 - stop, kind), 0.01);
    PlayerData::SetGuestBoostCoupon(60);
  }
}

TEST_F(SaveState, OldSkinsAreRenumberedAndEachCopyIsWornOnce) {
  Play(R"(set skinHave_20 1
          set skinUse_100 5)");
  EnterCamp();
  Play(R"(expect skinHave_20 == 0
          expect skinHave_100 == 1)");
  // The save claimed five uses of a single copy, yet the one copy can be worn, and only once.
  EXPECT_TRUE(PlayerData::UseSkin(100));
  EXPECT_FALSE(PlayerData::UseSkin(100));
  PlayerData::BuySkin(100);
  EXPECT_TRUE(PlayerData::UseSkin(100));
  EXPECT_EQ(PlayerData::GetHaveSkinKindsCount(), 1);
}

}  // namespace
