/*
 * Checks the queue of collecting targets that each worker keeps, driven by taps as a player would
 * make them. EnterAmongTrees has to run first, since it fills the list of trees that Tap and
 * RunUntilFelled index. A tap goes through the roster to the selected worker, and the tests read
 * the result back from that worker's targetList and from the allocation mark on the tree.
 */
#include "buildings/collect_reservation.h"

#include "characters/worker_fixture.h"
#include "world/nature/collectable.h"
#include "world/world.h"
#include "world/world_object.h"

namespace {
class CollectQueueTest : public WorkerTest {
 protected:
  // One axe is stocked per worker. The nature objects also hold things that are no trees, so the
  // list is filtered by type as well as by cast.
  void EnterAmongTrees(int workers = 1) {
    EnterWithWorkers(workers);
    SetStock(kAxe, workers);
    for (const Ref<WorldObject>& object : World::instance->allNatureObjectList) {
      auto* target = dynamic_cast<Collectable*>(object.Get());
      if (target && target->GetNatureObjectType() == NatureObjectType::Tree) trees.emplace_back(target);
    }
    std::ranges::sort(trees, {}, [](const auto& tree) { return glm::distance(tree->GetPosition(), Cat().Position()); });
  }
  static CollectReservation& Queue(int slot = 0) { return *Roster().reservations[slot]; }
  void Tap(int tree) { Roster().OnClickNatureObjectInCollectionMode(trees.at(tree)); }
  // Also returns when the tree is merely released, because an empty reference and a lifted
  // allocation both count as the end.
  void RunUntilFelled(int tree) {
    RunUntil([&] { return !trees[tree] || !trees[tree]->IsAllocated(); });
  }

  // Nearest first.
  std::vector<Ref<Collectable>> trees;
};

TEST_F(CollectQueueTest, HoldsFiveTargetsThatNoOtherWorkerCanTake) {
  EnterAmongTrees(2);
  // Trees 0 to 4 fill the queue, so the sixth tap must leave tree 5 unallocated.
  for (int i = 0; i < 6; ++i) Tap(i);
  EXPECT_FALSE(trees[5]->IsAllocated());
  // A second tap on a held target drops it. The queue 0, 1, 2, 3, 4 becomes 0, 1, 3, 4, which puts
  // tree 3 at index 2.
  Tap(2);
  EXPECT_FALSE(trees[2]->IsAllocated());
  EXPECT_EQ(Queue().targetList[2].Get(), trees[3].Get());

  Roster().SelectWorker(1);
  Tap(3);
  EXPECT_TRUE(Queue(1).targetList.empty());
}

TEST_F(CollectQueueTest, TheHeadCanBeDroppedOnTheWayButNotOnceWorkHasBegun) {
  EnterAmongTrees();
  Tap(5);
  Tap(0);
  game.Step(5);
  // Tree 5 was tapped first and is the head the worker is walking to, so this tap drops it and
  // tree 0 moves up.
  Tap(5);
  RunUntil([this] { return trees[0]->IsNowCollecting(); });
  Tap(0);
  RunUntilFelled(0);
  EXPECT_FALSE(trees[5]->IsAllocated());
  EXPECT_EQ(Stock(kAxe), 1);
}

TEST_F(CollectQueueTest, ChangingItsMindBetweenTwoTargetsDisturbsNoJob) {
  EnterAmongTrees();
  for (int i = 0; i < 3; ++i) Tap(i);
  RunUntilFelled(0);
  // Tree 0 is done and tree 1 is next, so the drop falls in the gap between two jobs and tree 2
  // must become the head.
  Tap(1);
  game.Wait(0.7);
  EXPECT_EQ(Queue().Head(), trees[2].Get());

  Tap(3);
  RunUntilFelled(2);
  ASSERT_TRUE(Roster().TryRestAction(false));
  Tap(3);
  EXPECT_EQ(Cat().currentState, WorkerState::Work);
}

TEST_F(CollectQueueTest, CouponsFollowUpUntilAStartIsRefused) {
  EnterAmongTrees();
  PlayerData::SetAutoCollectCoupon(5);
  const int cost = trees[0]->GetCollectRecipe().costEnergy;
  // The last field is the energy, here enough for exactly two trees. The tap pays for the first
  // and a coupon starts the second. Another coupon goes on the start that is refused for want of
  // energy, which leaves 5 - 2 = 3.
  Cat().LoadFromString(fmt::format("0_0,10,0,10,10,0,10,10,{}", 2 * cost));
  Tap(0);
  RunUntil([] { return Queue().targetList.empty(); }, 120);
  EXPECT_EQ(Cat().currentEnergy, 0);
  EXPECT_EQ(PlayerData::AutoCollectCoupon(), 3);
}

TEST_F(CollectQueueTest, ACouponFollowsUpWithATreeThatNoOtherWorkerHolds) {
  EnterAmongTrees(2);
  PlayerData::SetAutoCollectCoupon(1);
  std::vector<Ref<Collectable>> aroundTheFirst(trees.begin() + 1, trees.end());
  std::ranges::sort(aroundTheFirst, {},
                    [this](const auto& tree) { return glm::distance(tree->GetPosition(), trees[0]->GetPosition()); });
  Roster().SelectWorker(1);
  // The second worker takes the trees closest to tree 0, so the follow-up has to pass over them to
  // find a free one.
  for (int i = 0; i < CollectReservation::reservationMax; ++i)
    Roster().OnClickNatureObjectInCollectionMode(aroundTheFirst[i]);
  Roster().SelectWorker(0);
  Tap(0);
  RunUntilFelled(0);
  game.Wait(0.6);
  ASSERT_NE(Queue().Head(), nullptr);
  EXPECT_EQ(std::ranges::count(Queue(1).targetList, Queue().Head(), &Ref<Collectable>::Get), 0);
  EXPECT_EQ(PlayerData::AutoCollectCoupon(), 0);
}

TEST_F(CollectQueueTest, AFiredWorkersTargetsAreFreed) {
  EnterAmongTrees(2);
  Play("press OnClickWorker/1");
  Tap(0);
  Tap(1);
  RunUntilFelled(0);
  WorkerManager::fireReservation = &Cat(1);
  Roster().Fire();
  game.Wait(2);
  EXPECT_EQ(Roster().WorkerCount(), 1);
  EXPECT_FALSE(trees[1]->IsAllocated());
}
}  // namespace
