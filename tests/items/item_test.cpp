/*
 * Covers items from single kinds to the player's stock: how ids map to types, names, pictures and
 * explanations, how a bundle merges and gives out stacks, and how lending a tool affects the saved
 * count. The bundle tests need no running game. Those that read names, pictures or the player's
 * stock enter the camp first.
 */
#include "items/item.h"

#include <map>

#include "core/player_data.h"
#include "items/item_bundle.h"
#include "support/game_test.h"

namespace {

using ItemTest = GameTest;

TEST(ItemDatabaseTest, SortsEveryKindIntoItsType) {
  std::map<ItemType, int> counts;
  // Walks all ids from 0, so a new kind has to be added to the expected counts, which now sum to
  // 214.
  for (int id = 0; id < kItemKindCount; ++id) ++counts[Item(id, 1).TypeOfItem()];
  const std::map<ItemType, int> expected = {{ItemType::Material, 70}, {ItemType::Tool, 16}, {ItemType::FoodMat, 19},
                                            {ItemType::Food, 80},     {ItemType::Seed, 10}, {ItemType::Jewelry, 19}};
  EXPECT_EQ(counts, expected);
  // Ids outside the range count as material instead of failing.
  for (const int stranger : {-1, kItemKindCount, 300}) EXPECT_EQ(Item(stranger, 1).TypeOfItem(), ItemType::Material);
}

TEST_F(ItemTest, EveryKindHasANameAndAPicture) {
  EnterCamp();
  for (int id = 0; id < kItemKindCount; ++id) {
    EXPECT_NE(Item(id, 1).Name(), "") << id;
    EXPECT_NE(Item(id, 1).GetSprite(), nullptr) << id;
  }
  EXPECT_EQ(Item(300, 1).Name(), "none");
  EXPECT_NE(Item(kFishingRod, 1).GetToolSprite(), Item(kFishingRod, 1).GetSprite());
}

TEST_F(ItemTest, AFoodExplainsWhatEatingItDoes) {
  EnterCamp();
  // A food's effects differ by form: the short one drops the word "Energy". An item that is no
  // food explains itself by name alone, without its count.
  EXPECT_EQ(Item(kNoodleBowl, 1).GetExplainWithoutName(), "Energy +5");
  EXPECT_EQ(Item(kRainbowPunch, 1).GetExplain(), "Rainbow Punch\nEnergy +100%\nLuck +1");
  EXPECT_EQ(Item(kBerryToast, 1).GetExplain(), "Berry Toast\nStrength +1");
  EXPECT_EQ(Item(kStrawberryCake, 1).GetSimpleExplain(), "+50%\nDex +1");
  EXPECT_EQ(Item(kGrass, 3).GetExplain(), "Grass");
  EXPECT_EQ(Item(kGrass, 3).GetSimpleExplain(), "");
}

TEST(ItemBundleTest, KeepsOneStackForEachKindInRisingOrder) {
  ItemBundle bundle;
  for (const int id : {7, 3, 9, 5, 7}) bundle.AddItem({id, 1});
  // The stack of 9 already holds 1, so the sum would overflow; it stops at INT_MAX.
  bundle.AddItem({9, INT_MAX});
  EXPECT_EQ(bundle.containItems, (std::vector<Item>{{3, 1}, {5, 1}, {7, 2}, {9, INT_MAX}}));
}

TEST(ItemBundleTest, RefusesToGiveWhatItDoesNotHold) {
  ItemBundle bundle = {{kLog, 2}};
  EXPECT_FALSE(bundle.ConsumeItem({kLog, 3}));
  EXPECT_FALSE(bundle.BorrowItem({kLog, 3}));
  // A missing kind is not held even in a count of zero, yet borrowing zero of it succeeds and must
  // leave no empty stack behind.
  EXPECT_FALSE(bundle.HaveItem({kAxe, 0}));
  EXPECT_TRUE(bundle.BorrowItem({kAxe, 0}));
  EXPECT_EQ(bundle.containItems, (std::vector<Item>{{kLog, 2}}));
}

TEST_F(ItemTest, ALentToolStaysInTheStoredCount) {
  EnterCamp();
  PlayerData::AddItem({kHammer, 1});
  ASSERT_TRUE(PlayerData::BorrowItem({kHammer, 1}));
  // With the added hammer there are two. Lending one leaves the saved count at 2, consuming the
  // other brings it to 1, and returning the lent one makes it usable without changing that 1.
  Play("expect iv10 == 2");
  ASSERT_TRUE(PlayerData::ConsumeItem({kHammer, 1}));
  EXPECT_FALSE(PlayerData::HaveItem({kHammer, 1}));
  EXPECT_EQ(PlayerData::ItemList().GetItemCountForQuest(kHammer), 1);
  Play("expect iv10 == 1");
  PlayerData::ReturnBorrow({kHammer, 1});
  EXPECT_TRUE(PlayerData::HaveItem({kHammer, 1}));
  Play("expect iv10 == 1");
}

}  // namespace
