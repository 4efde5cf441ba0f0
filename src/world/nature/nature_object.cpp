/*
 * Carries a natural object from reservation to removal. TryCollect hands its recipe to the worker
 * manager, CollectStart runs the swing loop, and CollectSuccess or CollectCancel ends it.
 * Subclasses supply traits and drops, while harvested_ ensures that the yield is given only once.
 */
#include "world/nature/nature_object.h"

#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "platform/routines/waits.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "platform/tween/animator.h"
#include "quests/quest_manager.h"
#include "world/world.h"

namespace {
constexpr float kUnattendedWorkSpeed = 2;
constexpr int kResearchSteps = 10;
constexpr float kVanishSeconds = 1;
}  // namespace

NatureObject::NatureObject(const Traits& traits) : traits_(traits) { objectSize = traits.footprint; }

NatureObject::Traits NatureObject::OfSideCamp(Traits traits) {
  traits.research = ResearchKind::LogEfficiency;
  traits.reportsHarvest = false;
  return traits;
}

Vec3 NatureObject::GetInteractionPosition(bool isLeftSide) const {
  return {centerPosition.x + (isLeftSide ? -traits_.standOffset : traits_.standOffset), centerPosition.y, 0};
}

Vec3 NatureObject::GetPosition() const { return Object().Position(); }

CollectRecipe NatureObject::GetCollectRecipe() const {
  return {.requireTool = traits_.tool ? std::optional(Item(*traits_.tool, 1)) : std::nullopt,
          .target = self_,
          .requireTime = traits_.requireTime,
          .costEnergy = traits_.costEnergy};
}

void NatureObject::AllocateWorker(Worker* allocated) {
  if (IsAllocated()) Log::Error("Already allocated");
  allocatedWorker = allocated;
}

bool NatureObject::TryCollect(Worker* reservedWorker) {
  World::instance->CancelSelect();
  // A harvested object lingers while it vanishes, so it must refuse new jobs.
  return !harvested_ && WorkerManager::instance->TryCollectAction(GetCollectRecipe(), reservedWorker);
}

void NatureObject::CollectStart() {
  if (harvested_) return;
  isNowCollecting = true;
  // One coupon is spent at each start, and the flag then goes with every later drop, the final
  // yield included.
  if (PlayerData::AutoGetItemCoupon() > 0) {
    PlayerData::SetAutoGetItemCoupon(PlayerData::AutoGetItemCoupon() - 1);
    isActivatedAutoGet = true;
  }
  StopAnimation();
  animationRoutine.Restart(*this, CollectAnimation());
}

Routine NatureObject::CollectAnimation() {
  const bool attended = IsAllocated();
  // Seconds between drops: a work speed of 2 gives 0.5.
  const float dropInterval = 1 / (attended ? allocatedWorker->WorkSpeed() : kUnattendedWorkSpeed);
  float dropCount = 0;
  // A worker who is dismissed in mid-swing must not leave it dropping things for ever.
  for (float timer = 0; !attended || IsAllocated(); ++timer) {
    PlayWorkSound();
    co_await Seconds(kWindUpSeconds);
    PlayState("Shake");
    // Catches up on all drops due by this swing. At an interval of 0.5 the first swing drops once
    // and each later one twice; at an interval of 2, every other swing drops.
    for (; timer >= dropInterval * dropCount; ++dropCount) DropWhileWorked();
    co_await Seconds(1 - kWindUpSeconds);
  }
  StopAnimation();
}

void NatureObject::StopAnimation() {
  animationRoutine.Stop();
  if (effectObject) effectObject->Destroy();
}

void NatureObject::CollectSuccess() {
  // Sets the flag and tests its old value in one step, so a second call gives no second yield.
  if (std::exchange(harvested_, true)) return;
  StopAnimation();
  // The worker must still be allocated here, because RollBonus reads its luck.
  DropYield();
  if (traits_.reportsHarvest) QuestManager::OnCollectNature(traits_.objectType);
  // The callback is copied first, so it may replace or clear the reservation while it runs.
  if (const ReservationEndCallback onEnd = reservationEndCallback) onEnd(this);
  DeregisterToWorld();
  PlayState("Destroy");
  // The delay leaves time for the vanishing animation.
  Object().Destroy(kVanishSeconds);
}

// Leaves harvested_ unset, so the object can be worked again later.
void NatureObject::CollectCancel() {
  StopAnimation();
  if (allocatedWorker) WorkerManager::instance->CancelAction(allocatedWorker);
}

void NatureObject::Drop(int itemId) const {
  ResourceLoader::instance->DropItem(Item(itemId, 1), GetPosition(), isActivatedAutoGet, true);
}

void NatureObject::Repeat(int times, const ActionCallback& drop) const {
  const int level = PlayerData::ResearchLv(traits_.research);
  for (int i = 0; i < times; ++i) {
    drop();
    // At level 3, each pass has 3 chances in 10 of a second go, so 10 passes average 13. From
    // level 10 on, each pass is doubled. The second go makes its own random rolls.
    if (Random::Range(0, kResearchSteps) < level) drop();
  }
}

bool NatureObject::RollBonus(float bound) const {
  // A bonus rate of 2 against a bound of 16 wins one time in eight. Without a worker there is no
  // bonus.
  return allocatedWorker && Random::Range(0.0f, bound) < allocatedWorker->BonusItemRate();
}

bool NatureObject::OneIn(int chances) { return Random::Range(0, chances) == 0; }

void NatureObject::PlayWorkSound() const {
  SoundManager& sound = *SoundManager::instance;
  // The trait names a member of SoundManager, so the clip is looked up in the live instance at
  // each play.
  sound.PlaySpatialFx(sound.*traits_.workSound, GetPosition());
}

void NatureObject::PlayState(std::string_view state) const { Object().GetInChildren<Animator>()->Play(state); }
