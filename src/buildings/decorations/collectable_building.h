// The base of the planted flowers and trees. They have no menu: a worker harvests them as it does nature, and that
// removes them for good.
#pragma once

#include "buildings/building_object.h"
#include "world/nature/collectable.h"

class CollectableBuilding : public BuildingObject, public Collectable {
 public:
  Vec3 GetInteractionPosition(bool isLeftSide) const override;

  Vec3 GetPosition() const final;
  Vec3 GetCollectPosition(bool isLeft) const final { return GetInteractionPosition(isLeft); }
  bool TryCollect(Worker* reservedWorker) final;
  void CollectStart() final;
  void CollectSuccess() final;
  void CollectCancel() final;
  bool IsAllocated() const final { return allocatedWorker; }
  void AllocateWorker(Worker* allocated) final;
  void FreeWorker() final { allocatedWorker = nullptr; }
  bool IsNowCollecting() const final { return isNowCollecting; }
  void SetReservation(ReservationEndCallback callback) final { reservationEndCallback = std::move(callback); }
  // No type, so that an automatic harvest never goes on from a decoration.
  NatureObjectType GetNatureObjectType() const final { return NatureObjectType::None; }
  CollectRecipe GetCollectRecipe() const final { return {}; }

 protected:
  // Runs while the worker works, until it is stopped.
  virtual Routine HarvestRoutine() = 0;
  virtual void DropYield() = 0;
  // Whether the worker's luck wins a draw from 0 to `range`.
  bool WinsBonus(float range) const;

  CollectRecipe collectRecipe;
  Ref<Worker> allocatedWorker;
  // Shown while it is worked.
  Ref<SceneObject> effectObject;

 private:
  void StopHarvestAnimation();

  bool isNowCollecting = false;
  ReservationEndCallback reservationEndCallback;
};
