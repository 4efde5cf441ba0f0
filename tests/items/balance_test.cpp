/*
 * Guards the economy's numbers: what donations pay, what shop offers cost and how research and
 * jewel thresholds climb. The first test feeds the donation manager a small table to pin down its
 * lookup rules. The others walk through the game's real data, so a changed price or reward that
 * breaks the balance fails here.
 */
#include "core/numeric_db.h"
#include "core/research_kind.h"
#include "items/donation_manager.h"
#include "items/item.h"
#include "items/jewelry_manager.h"
#include "items/research_data.h"
#include "platform/system/assets.h"
#include "support/game_test.h"

namespace {

using BalanceTest = GameTest;

TEST_F(BalanceTest, ADonationPaysByItsOwnEntryOrByItsType) {
  EnterCamp();
  // The plank has its own entry and the log falls back to its type's 1. The hammer is paid its
  // type's 6 in spite of the 99 beside its id, while gold gets its own 7 and not its type's 99.
  Assets::Override("data/Donation.json", R"([
    {"type": 0, "donation": 1, "data": [{"id": 1, "reputation": 2, "gold_cone": 3, "pine_cone": 4, "donation": 5}]},
    {"type": 1, "donation": 6, "data": [{"id": 10, "donation": 99}]},
    {"type": 6, "donation": 99, "data": [{"id": 111, "donation": 7}]}])");
  // Init has to run while the override stands. The manager keeps what it read, so the override can
  // go before the lookups.
  DonationManager::instance->Init();
  Assets::ClearOverrides();
  const std::pair<ItemId, DonationInfo> cases[] = {{kPlank, {2, 3, 4, 5}},
                                                   {kLog, {.donation = 1}},
                                                   {kHammer, {.donation = 6}},
                                                   {kGold, {.donation = 7}},
                                                   {kRuby, {}},
                                                   {kTomatoSeed, {}}};
  for (const auto& [id, reward] : cases) EXPECT_EQ(DonationManager::instance->GetItemDonationInfo(id), reward) << id;
}

TEST_F(BalanceTest, NoShopOfferCanBeDonatedAtAProfit) {
  EnterCamp();
  constexpr int kPineConesToAGoldCone = 25;
  // In gold cones, indexed by rank less one: rank 1 costs 1 * 25 = 25 pine cones and rank 10 costs
  // 150 * 25 = 3750.
  constexpr int kPriceByRank[] = {1, 3, 6, 10, 20, 35, 50, 70, 100, 150};
  for (std::size_t offer = 0; offer < std::size(NumericDB::eventShopIndex); ++offer) {
    const DonationInfo reward = DonationManager::instance->GetItemDonationInfo(NumericDB::eventShopIndex[offer]);
    const int price = kPriceByRank[NumericDB::eventShopRank[offer] - 1] * kPineConesToAGoldCone;
    // Strictly less, so an offer that merely breaks even fails too.
    EXPECT_LT(reward.pineCone + reward.goldCone * kPineConesToAGoldCone, price) << offer;
    EXPECT_GT(reward.donation, 0) << offer;
  }
}

TEST_F(BalanceTest, EachResearchLevelAndEachJewelIsDearerThanTheLast) {
  EnterCamp();
  const ResearchData& research = *ResearchData::instance;
  for (int level = 0; level < kMaxResearchLevel; ++level) {
    // Level 0 is compared with level -1, so both getters have to accept -1.
    EXPECT_GT(research.GetNeedGoldCone(level), research.GetNeedGoldCone(level - 1));
    for (int line = 0; line < kResearchKindCount; ++line) {
      EXPECT_GT(research.GetNeedReputation(line, level), research.GetNeedReputation(line, level - 1)) << line;
    }
  }
  EXPECT_EQ(research.GetNeedGoldCone(kMaxResearchLevel), 0);

  ASSERT_EQ(JewelryManager::instance->GetJewelryCount(), 19);
  // Starting from 0 makes the first jewel need a donation too. The list itself has to be in rising
  // order, with no two thresholds equal.
  int lastNeed = 0;
  for (const JewelryInfo& jewel : JewelryManager::instance->GetJewelryInfo()) {
    EXPECT_EQ(ItemDatabase::GetItemType(jewel.id), ItemType::Jewelry);
    EXPECT_GT(jewel.needDonation, lastNeed);
    lastNeed = jewel.needDonation;
  }
}

}  // namespace
