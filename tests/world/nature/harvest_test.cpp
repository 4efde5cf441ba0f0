/*
 * Harvests single objects on the bare camp and counts what they leave behind, either as drops
 * lying in the scene or as items in the saved inventory. Objects are put down with Grow and then
 * collected directly or through a worker. Saved values are set before the camp is entered and read
 * back through the script.
 */
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "platform/scene/scene.h"
#include "world/bare_camp_test.h"
#include "world/nature/n_river.h"
#include "world/nature/nature_object.h"
#include "world/nature/world_drop_item.h"

namespace {
using HarvestTest = BareCampTest;

// Counts the drop objects in the scene, not the amounts that they hold.
int DropsOf(int itemId) {
  return static_cast<int>(std::ranges::count(Scene::FindAll<WorldDropItem>(), itemId,
                                             [](const WorldDropItem* drop) { return drop->itemInfo.ID(); }));
}

TEST_F(HarvestTest, EachKindGivesItsYieldAndItsOwnResearchDoublesIt) {
  EnterBareCamp();
  const int diaCones = PlayerData::DiaCone();
  for (int level = 0; level < 10; ++level) PlayerData::ResearchLvUp_GatherEfficiency();
  const struct {
    int code, itemId, count;
  } kYields[] = {{kWeed, kGrass, 8}, {kRock, kBoulder, 2}, {kBush, kGrass, 8}, {10, kGrass, 8}, {105, kBoulder, 3},
                 {205, kGrass, 3},   {301, kSnow, 2},      {303, kSnow, 1},    {304, kSnow, 1}};
  for (const auto& yield : kYields) {
    // Drops of earlier rows stay on the ground, and several rows give grass, so only the
    // difference counts.
    const int before = DropsOf(yield.itemId);
    auto& object = Grow<NatureObject>(yield.code, {22, 30});
    object.CollectSuccess();
    object.CollectSuccess();
    EXPECT_EQ(DropsOf(yield.itemId) - before, yield.count) << yield.code;
    // The next row grows on the same cell, so it must be free again.
    EXPECT_TRUE(World::instance->NodeAt({22, 30})->Placable());
  }
  EXPECT_EQ(PlayerData::DiaCone(), diaCones + 1);
  Play("expect wo22,30 == 0");
}

TEST_F(HarvestTest, AWorkedTreeDropsAtTheWorkSpeedUntilItsWorkerIsGone) {
  EnterBareCamp();
  Worker* worker = WorkerManager::instance->GenerateRandomSpecWorker();
  worker->workSpeed = 2;
  auto& tree = Grow<NatureObject>(kTree, {22, 30});
  tree.AllocateWorker(worker);
  tree.CollectStart();
  // At speed 2 a log falls every half second: one after 0.5 seconds, five after 2.5.
  game.Wait(0.5);
  EXPECT_EQ(DropsOf(kLog), 1);
  game.Wait(2);
  EXPECT_EQ(DropsOf(kLog), 5);
  worker->Object().Destroy();
  // Long enough for ten more logs if the work went on without the worker.
  game.Wait(5);
  EXPECT_EQ(DropsOf(kLog), 5);
  Play("expect-count Leaf == 0");
}

TEST_F(HarvestTest, ACouponTakesEveryDropOfOneObjectAtOnce) {
  Play("set coupon_autogetitem 1");
  EnterBareCamp();
  // The first rock uses up the coupon, so the second one's drops stay on the ground and iv4 stops
  // at 1.
  for (const int x : {20, 24}) {
    auto& rock = Grow<NatureObject>(kRock, {x, 30});
    rock.CollectStart();
    rock.CollectSuccess();
  }
  Play("expect iv4 == 1\nexpect coupon_autogetitem == 0");
}

TEST_F(HarvestTest, OnlyADropThatLiesStillIsSweptUpAndOnlyOnce) {
  EnterBareCamp();
  ResourceLoader::instance->DropItem(Item(kBoulder, 1), {27, 37, 0}, Vec3(0));
  Play(R"(tap-world 27 37
          expect iv4 == 0
          wait 2
          drag-world 27 37 29 37
          tap-world 27 37
          expect iv4 == 1
          wait 2
          expect-count ItemObject == 0)");
}

TEST_F(HarvestTest, TheWorkerStandsTwoCellsLeftOfTheWaterAndNeverOffTheMap) {
  EnterBareCamp();
  for (const int x : {0, 1, 9, 10}) World::instance->NodeAt({x, 30})->nodeType = NodeType::River;
  // The water around 10.5 begins at column 9, and two cells left of that is 7, with its centre at
  // 7.5. In the next line it begins at 0, so the result is held at column 0.
  EXPECT_EQ(N_River::uniqueInstance->GetInteractionPosition({10.5f, 30.5f, 0}), Vec3(7.5f, 30.5f, 0));
  EXPECT_EQ(N_River::uniqueInstance->GetInteractionPosition({1.5f, 30.5f, 0}), Vec3(0.5f, 30.5f, 0));
}
}  // namespace
