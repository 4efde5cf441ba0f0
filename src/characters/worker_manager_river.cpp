// The jobs at the water: fishing, fetching water and cutting ice.
#include "buildings/collect_reservation.h"
#include "characters/job_steps.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "items/item_ids.h"
#include "platform/routines/waits.h"
#include "platform/system/random.h"
#include "world/world.h"

namespace {
using namespace JobSteps;

constexpr Item kRod(kFishingRod, 1);
constexpr Item kWaterTool(kBucket, 1);
constexpr Item kIceTool(kMattock, 1);
// The worker always stands to the left of the water.
constexpr Vec3 kToTheBank{-2, 0, 0};

// One row for each camp that has fish. LandCatch finds the row by camp, and a camp without one
// lands nothing.
struct Catches {
  World::WorldType camp;
  int rarest, rare, common;
};
constexpr Catches kCatches[] = {
    {.camp = World::WorldType::Main, .rarest = kGoldenTrout, .rare = kSalmon, .common = kMinnow},
    {.camp = World::WorldType::Cave, .rarest = kNeedle, .rare = kGlowEel, .common = kCavefish},
};

struct IcePit {
  Vec2 position;
  AnimationDirection facing;
};
constexpr IcePit kIcePits[] = {{{11.5f, 58.5f}, AnimationDirection::Left}, {{20.5f, 60.5f}, AnimationDirection::Right}};
constexpr Vec2 kLakeShore{5.5f, 54.5f};
constexpr float kIceSeconds = 10;
constexpr int kIceEnergy = 5;
constexpr int kLastIceBlocks = 3;

// The clip is a pointer to a member, so a caller can name a sound while the manager itself is
// looked up at the moment of playing, which may be long after the routine began.
void PlayAt(const Worker& worker, SoundManager::Clip SoundManager::*clip) {
  SoundManager& sounds = *SoundManager::instance;
  sounds.PlaySpatialFx(sounds.*clip, worker.Position());
}

void Throw(int itemId, Vec2 from, Vec3 direction) {
  ResourceLoader::instance->DropItem(Item(itemId, 1), ToVec3(from), direction);
}

// Two rolls against one bonus, the rarest fish first. A bonus of 50 gives the rarest in about 50
// of 10000 casts, then the rare one in about 50 of 1000 of the casts that are left. If both rolls
// miss, the common fish stays.
void LandCatch(const Worker& worker, Vec2 from) {
  const auto* catches = std::ranges::find(kCatches, World::instance->worldType, &Catches::camp);
  if (catches == std::end(kCatches)) return;
  const int bonus = PlayerData::RareFishBonus(PlayerData::ResearchLv_MoreFish());
  int fish = catches->common;
  if (Random::Range(0, 10000) < bonus) {
    fish = catches->rarest;
  } else if (Random::Range(0, 1000) < bonus) {
    fish = catches->rare;
  }
  Throw(fish, from, kToTheBank);
  // The extra item is a separate roll and is the common fish, whatever was caught.
  if (Random::Value() < worker.bonusItemRate) Throw(catches->common, from, kToTheBank);
}

// TryGetWater checks this amount and WaterRoutine charges it, so the two must keep using the same
// function.
int WaterCost() { return PlayerData::WateringCost(PlayerData::ResearchLv_WateringAmount()); }

Routine WaterRoutine(Ref<Worker> worker, Vec2 spot) {
  BorrowTool(*worker, kWaterTool);
  co_await worker->MoveTo(spot, MoveType::Run);
  worker->SwingAnimation(AnimationDirection::Right);
  PlayAt(*worker, &SoundManager::sfx_ActionWater);
  co_await Seconds(1);
  worker->ConsumeEnergy(WaterCost());
  for (int i = PlayerData::WaterOutput(PlayerData::ResearchLv_WateringAmount()); i > 0; --i) {
    Throw(kWater, spot, kToTheBank);
  }
  // The same rate counts for a tenth of what it does in LandCatch, as the roll goes up to 10: a
  // rate of 0.5 gives a minnow in about 5 of 100 trips.
  if (Random::Range(0.0f, 10.0f) < worker->bonusItemRate) {
    ResourceLoader::instance->DropItem(Item(kMinnow, 1), ToVec3(spot), false, false);
  }
  Finish(*worker);
}

// The ice flies from the side that the worker strikes, back over its head.
void ThrowIce(Vec2 pit, AnimationDirection struck) {
  // For a worker striking left, side is -1: the block starts one unit left of the pit and half a
  // unit up, and flies right with 2.
  const float side = struck == AnimationDirection::Left ? -1 : 1;
  Throw(kIce, pit + Vec2(side, 0.5f), {-2 * side, -0.5f, 0});
}

// One round for each swing.
Routine IceDropRoutine(Ref<Worker> worker, IcePit pit) {
  const float interval = worker->WorkTime(1);
  float dropped = 0;
  for (float timer = 0;; ++timer) {
    PlayAt(*worker, &SoundManager::sfx_ActionRock);
    co_await Seconds(0.4);
    // Blocks are due at 0, 2, 4 and so on times the interval, so the first falls with the first
    // swing. An interval of 0.25 makes them due each 0.5 seconds, and the round at timer 1 then
    // drops two. The interval must be above zero, or this loop would not end.
    for (; timer >= interval * dropped * 2; ++dropped) ThrowIce(pit.position, pit.facing);
    // Together with the 0.4 above this makes a round of one second, which is why timer can count
    // rounds and be compared with seconds.
    co_await Seconds(0.6);
  }
}

Routine IceRoutine(Ref<Worker> worker) {
  BorrowTool(*worker, kIceTool);
  co_await worker->MoveTo(kLakeShore, MoveType::Run);
  const IcePit pit = kIcePits[Random::Range(0, static_cast<int>(std::size(kIcePits)))];
  co_await worker->MoveTo(pit.position, MoveType::Run);
  worker->SwingAnimation(pit.facing);
  // It runs on the worker, so cancelling the job ends it too.
  const RoutineHandle dropping = worker->StartRoutine(IceDropRoutine(worker, pit));
  // This wait sets the length of the job, while the ice falls in the routine beside it.
  co_await worker->ConsumeEnergyRoutine(kIceSeconds, kIceEnergy, true);
  for (int i = 0; i < kLastIceBlocks; ++i) ThrowIce(pit.position, AnimationDirection::Right);
  // The dropping routine has no end of its own. Stopped later, it would go on throwing ice from
  // the pit during the walk back.
  dropping.Stop();
  co_await worker->MoveTo(kLakeShore, MoveType::Run);
  Finish(*worker);
}
}  // namespace

// The worker is a parameter because FishingRoutine calls this again for its own worker, who need
// not be the selected one by then. The checks stop at the first failure, so no job starts without
// energy and a rod.
bool WorkerManager::TryFishing(Vec2 spot, Worker* worker) {
  return CheckAvailability(worker, 1) && HasTool(kRod) && StartJob(*worker, FishingRoutine(worker, spot));
}

Routine WorkerManager::FishingRoutine(Ref<Worker> worker, Vec2 spot) {
  BorrowTool(*worker, kRod);
  co_await worker->MoveTo(spot, MoveType::Run);
  worker->FishingAnimation(ToVec3(spot + Vec2(2, -0.5f)));
  PlayAt(*worker, &SoundManager::sfx_ActionFishing);
  QueueOf(*worker).SetCancelInterface(ToVec3(spot + Vec2(0, 2)));
  // A worker who fishes on without being selected keeps a cancel button, but a hidden one.
  if (worker->index != currentSelectedWorker) QueueOf(*worker).HideCancel();

  const int skill = PlayerData::ResearchLv_FishingTime();
  // Research shortens the longest wait and leaves the shortest alone: a decrease of 60 gives 30 to
  // 120 seconds. The decrease must stay below 150 to keep the range in order.
  const int seconds = Random::Range(30, 180 - PlayerData::FishingTimeDecreaseAmount(skill));
  co_await worker->ConsumeEnergyRoutine(static_cast<float>(seconds), PlayerData::FishingCostPerFish(skill), false);
  LandCatch(*worker, spot + Vec2(2, 0));
  // The job is finished before the next try, which puts the worker through the availability check
  // again.
  Finish(*worker);
  co_await Seconds(0.1);
  // One run lands one catch and then starts the next. The cancel button stays up if that works,
  // and is cleared when the worker or the rod is not available.
  if (!TryFishing(spot, worker)) QueueOf(*worker).ClearCancelInterface();
}

bool WorkerManager::TryGetWater(Vec2 spot) {
  Worker* worker = CurrentSelectedWorker();
  return CheckAvailability(worker, WaterCost()) && HasTool(kWaterTool) && StartJob(*worker, WaterRoutine(worker, spot));
}

bool WorkerManager::TryGetIce() {
  Worker* worker = CurrentSelectedWorker();
  return CheckAvailability(worker, 1) && HasTool(kIceTool) && StartJob(*worker, IceRoutine(worker));
}
