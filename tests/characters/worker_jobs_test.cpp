/*
 * Gives workers jobs through the roster's Try calls and checks what is left of stock, energy,
 * experience and saved progress. The fixture stocks one craft's worth of logs; a test then gives
 * an order, steps frames until the cat goes inside, comes out or idles, and compares the counts. A
 * craft borrows its tool when the order is accepted but pays its materials only after the walk,
 * and several tests act or restart in between.
 */
#include <set>

#include "characters/rest_gifts.h"
#include "characters/worker_fixture.h"

namespace {
class JobTest : public WorkerTest {
 protected:
  // Far enough that the cat is still walking when a test empties the stock or restarts.
  static constexpr Vec2 kFarAway{22, 38};

  static CraftRecipe Planks() {
    return {.requireMaterials = {{kLog, 5}},
            .requireTool = Item(kAxe, 1),
            .output = {kPlank, 2},
            .requireTime = 10,
            .costEnergy = 5};
  }
  static ResearchRecipe Study(int progress = 0) {
    return {.recipeIndex = 0,
            .requireMaterials = {{kLog, 5}},
            .requireTime = 10,
            .currentProgress = progress,
            .costEnergy = 300,
            .researchEndCallback = PlayerData::ResearchLvUp_WateringAmount};
  }
  // One craft uses up all five logs, so a second needs SetStock first.
  void EnterStocked(int workers = 1) {
    EnterWithWorkers(workers);
    SetStock(kLog, 5);
    SetStock(kPlank, 0);
    SetStock(kAxe, workers);
  }
};

TEST_F(JobTest, ACraftTakesItsEnergyAndATimeThatDependsOnWorkSpeed) {
  EnterStocked();
  // A cat without any dexterity works as one with a single point.
  for (const auto& [dex, seconds] : {std::pair{10, 10.0}, {20, 5.0}, {0, 100.0}}) {
    // Health 0 keeps energy from coming back, so 20 - 5 = 15 holds even in the round of 100
    // seconds. Reloading also clears the experience of the round before.
    Cat().LoadFromString(fmt::format("0_0,10,0,10,{},0,10,10,20", dex));
    SetStock(kLog, 5);
    ASSERT_TRUE(Roster().TryCraftAction(Planks()));
    EXPECT_EQ(Stock(kAxe), 0);
    RunUntilInside();
    // Counted from the moment the cat is inside, which leaves out the walk. The time is 10 * 10 /
    // dexterity, and the slowest round outlasts the default limit of 60.
    EXPECT_NEAR(RunUntil([] { return Cat().isShowing; }, 120), seconds, 0.2);
    EXPECT_EQ(Cat().currentEnergy, 15);
    EXPECT_EQ(Cat().exp, 5);
    EXPECT_EQ(Stock(kAxe), 1);
    EXPECT_EQ(Stock(kLog), 0);
  }
  EXPECT_EQ(Stock(kPlank), 6);
}

TEST_F(JobTest, ARefusedJobSaysWhyAndSpendsNothing) {
  EnterStocked();
  Cat().currentEnergy = 4;
  EXPECT_FALSE(Roster().TryCraftAction(Planks()));
  // Exactly the price is enough, so only the missing axe is left as a reason to refuse.
  Cat().currentEnergy = 5;
  SetStock(kAxe, 0);
  EXPECT_FALSE(Roster().TryCraftAction(Planks()));
  Play("wait 0.5\nexpect-text \"(Axe)\"");
  EXPECT_EQ(Stock(kLog), 5);

  SetStock(kAxe, 1);
  ASSERT_TRUE(Roster().TryCraftAction(Planks()));
  EXPECT_FALSE(Roster().TryMove(kFarAway));
  EXPECT_FALSE(Roster().TryRestAction(false));
}

TEST_F(JobTest, AnInterruptedCraftIsDeliveredOnlyOnceItWasPaidFor) {
  EnterStocked();
  Cat().SetPosition(kFarAway);
  Roster().TryCraftAction(Planks());
  game.Step(5);
  Restart();
  EXPECT_EQ(Stock(kPlank), 0);
  EXPECT_EQ(Stock(kLog), 5);

  Roster().TryCraftAction(Planks());
  RunUntilInside();
  game.Step();
  Restart();
  // The second restart would hand out the planks again if the first had left the craft in the
  // save.
  Restart();
  EXPECT_EQ(Stock(kPlank), 2);
  EXPECT_EQ(Stock(kLog), 0);
  EXPECT_EQ(Stock(kAxe), 1);
}

TEST_F(JobTest, WhatHasGoneFromTheStockDuringTheWalkEndsTheJob) {
  EnterStocked();
  bool lit = false;
  const std::function<bool()> orders[] = {
      [] { return Roster().TryCraftAction(Planks()); },
      [] { return Roster().TryResearchAction(Study()); },
      [&lit] { return Roster().TryAddFuelAction([&lit] { lit = true; }, kLog); },
  };
  for (const auto& order : orders) {
    SetStock(kLog, 5);
    Cat().SetPosition(kFarAway);
    ASSERT_TRUE(order());
    SetStock(kLog, 0);
    RunUntilIdle();
    EXPECT_TRUE(Cat().isShowing);
  }
  EXPECT_FALSE(lit);
  EXPECT_EQ(Stock(kPlank), 0);
  EXPECT_EQ(Stock(kAxe), 1);
  EXPECT_EQ(Cat().currentEnergy, 20);
  EXPECT_EQ(Roster().CurrentProgressResearch(), WorkerManager::kNoResearch);
  EXPECT_EQ(PlayerData::LoadResearchProgress(0), 0);

  SetStock(kLog, 5);
  orders[2]();
  RunUntilIdle();
  EXPECT_TRUE(lit);
  EXPECT_EQ(Stock(kLog), 4);
}

TEST_F(JobTest, ABuildBoughtWithConesNeedsNoToolAndGivesNoneBack) {
  EnterWithWorkers(1);
  // Starting from no hammer, one wrongly handed back after the job would show as a count of 1.
  SetStock(kHammer, 0);
  Play(R"(look 23.5 38.5
          press OnClickBuild
          press OnClickPurchase
          wait 0.5
          press OnClickButton/true
          expect iv_pc == 500)");
  ASSERT_EQ(Cat().currentState, WorkerState::Work);
  RunUntilIdle();
  Play("expect bdc_tt == 1");
  EXPECT_EQ(Stock(kHammer), 0);
}

TEST_F(JobTest, ResearchStopsWithTheEnergyAndGoesOnAfterARestart) {
  EnterStocked();
  ASSERT_TRUE(Roster().TryResearchAction(Study()));
  RunUntilIdle();
  // Each step of progress cost 3 energy: six steps took 18 of the 20, and the 2 left could not pay
  // for a seventh.
  EXPECT_EQ(Cat().currentEnergy, 2);
  EXPECT_EQ(Stock(kLog), 0);
  Restart();
  ASSERT_EQ(PlayerData::LoadResearchProgress(0), 6);

  ResearchRecipe rest = Study(6);
  // Without a price the cat can make the four remaining steps on its 2 points.
  rest.costEnergy = 0;
  ASSERT_TRUE(Roster().TryResearchAction(rest));
  EXPECT_NEAR(RunUntilIdle(), 9.5, 0.2);
  EXPECT_EQ(PlayerData::ResearchLv_WateringAmount(), 1);
  EXPECT_EQ(PlayerData::LoadResearchProgress(0), 0);
}

TEST_F(JobTest, ALevelBoughtWhileItIsResearchedIsGainedOnce) {
  EnterStocked();
  ResearchRecipe study = Study();
  study.costEnergy = 0;
  Roster().TryResearchAction(study);
  game.Wait(2);
  // Stands in for the purchase while the cat is still studying; the wait then outlasts the study,
  // which must not add a second level.
  Roster().ResearchEnd(study);
  game.Wait(12);
  EXPECT_EQ(PlayerData::ResearchLv_WateringAmount(), 1);
}

TEST_F(JobTest, FoodIsTakenFromTheStockOrGivesNothing) {
  EnterStocked();
  const Item candy(kMightyCandy, 1);
  SetStock(kMightyCandy, 1);
  Cat().currentEnergy = 0;
  EXPECT_TRUE(Roster().TryEatAction(candy));
  EXPECT_FALSE(Roster().TryEatAction(candy));
  // The share is of the old maximum of 20, not of the 22 that the new point of strength brings.
  EXPECT_EQ(Cat().currentEnergy, candy.ItemPower() * 20 / 100);
  EXPECT_EQ(Cat().str, 11);
  EXPECT_EQ(Cat().maxEnergy, 22);
}

TEST_F(JobTest, FishingRepeatsAndItsButtonGoesHoweverItEnds) {
  EnterStocked();
  SetStock(kFishingRod, 1);
  const Vec2 spot = Cat().Position();
  ASSERT_TRUE(Roster().TryFishing(spot, &Cat()));
  Play(R"(
    wait 2
    expect-count Fishing == 1
    press OnClickCancel
    expect-count OnClickCancel == 0
    expect-count Fishing == 0
  )");
  EXPECT_EQ(Stock(kFishingRod), 1);

  // Two points of energy, and no health to restore them, end the fishing without a cancel and
  // leave two of item 32 to sweep up.
  Cat().LoadFromString("0_0,10,0,10,50,0,10,0,2");
  ASSERT_TRUE(Roster().TryFishing(spot, &Cat()));
  RunUntil([] { return Cat().currentEnergy == 0; }, 80);
  Play(R"(
    wait 2
    expect-count OnClickCancel == 0
    sweep
    expect iv32 == 2
  )");
}

TEST_F(JobTest, IceStopsFlyingWhenItsJobIsCancelled) {
  EnterStocked();
  SetStock(kMattock, 1);
  ASSERT_TRUE(Roster().TryGetIce());
  Play("until-count ItemObject == 2 30");
  Roster().CancelAction(&Cat());
  Play("wait 5\nexpect-count ItemObject == 2");
  EXPECT_EQ(Stock(kMattock), 1);
}

TEST(RestGifts, AVipRestEndsWithOneOfItsSixtyNineGifts) {
  std::set<int> gifts;
  // So many draws make it practically certain that each gift turns up, and the exact size also
  // fails on one too many.
  for (int i = 0; i < 20000; ++i) {
    const std::vector<Item> items = DrawRestGifts(true);
    ASSERT_EQ(items.size(), 3);
    ASSERT_EQ(items[2].Count(), 1);
    gifts.insert(items[2].ID());
  }
  EXPECT_EQ(gifts.size(), 41 + 10 + 7 + 2 + 9);
}
}  // namespace
