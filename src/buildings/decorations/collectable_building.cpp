/*
 * Gives planted things the collecting side of a building: a worker is allocated, TryCollect asks
 * for the job, and the harvest then runs until it succeeds or is cancelled. It shares
 * `animationRoutine` with the building work, so stopping one stops whatever runs there.
 */
#include "buildings/decorations/collectable_building.h"

#include "buildings/building_manager.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "world/world.h"

// One cell beside the centre, whatever the footprint.
Vec3 CollectableBuilding::GetInteractionPosition(bool isLeftSide) const {
  return {centerPosition.x + (isLeftSide ? -1.0f : 1.0f), centerPosition.y, 0};
}

Vec3 CollectableBuilding::GetPosition() const { return Object().Position(); }

bool CollectableBuilding::TryCollect(Worker* reservedWorker) {
  World::instance->CancelSelect();
  // Its cell is taken from the moment it is paid for, but there is nothing to harvest until it is planted.
  return isBuildEnd && WorkerManager::instance->TryCollectAction(collectRecipe, reservedWorker);
}

void CollectableBuilding::AllocateWorker(Worker* allocated) {
  if (allocatedWorker) Log::Error("Already allocated");
  allocatedWorker = allocated;
}

void CollectableBuilding::CollectStart() {
  isNowCollecting = true;
  // Clears an earlier routine and effect before the handle is overwritten.
  StopHarvestAnimation();
  animationRoutine = StartRoutine(HarvestRoutine());
}

void CollectableBuilding::CollectSuccess() {
  StopHarvestAnimation();
  // Must come before the callback: the queue's callback frees the worker, and WinsBonus is false
  // without one.
  DropYield();
  if (const ReservationEndCallback callback = reservationEndCallback) callback(this);
  DeregisterToWorld();
  BuildingManager::instance->DeleteDeco(this);
  Vanish();
}

void CollectableBuilding::CollectCancel() {
  StopHarvestAnimation();
  if (allocatedWorker) WorkerManager::instance->CancelAction(allocatedWorker);
}

void CollectableBuilding::StopHarvestAnimation() {
  EndAnim();
  if (effectObject) effectObject->Destroy();
}

// A rate of 2 wins one draw in four with a range of 8, and one in five with 10.
bool CollectableBuilding::WinsBonus(float range) const {
  return allocatedWorker && Random::Range(0.0f, range) < allocatedWorker->BonusItemRate();
}
