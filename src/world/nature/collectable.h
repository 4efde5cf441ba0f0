// What a worker can harvest: the contract between nature or a decoration, and the collect queue and job.
#pragma once

#include <functional>

#include "platform/system/math.h"

class Collectable;
class Worker;
struct CollectRecipe;

enum class NatureObjectType { None = -1, Rock, Tree, BerryBush, Weed, Leaves, Playground, Snow };

// Called by a target with itself when it has been harvested.
using ReservationEndCallback = std::function<void(Collectable*)>;

class Collectable {
 public:
  virtual ~Collectable() = default;

  virtual Vec3 GetPosition() const = 0;
  // Where the worker stands.
  virtual Vec3 GetCollectPosition(bool isLeft) const = 0;
  // True when the job has started.
  virtual bool TryCollect(Worker* reservedWorker) = 0;
  virtual void CollectStart() = 0;
  virtual void CollectSuccess() = 0;
  virtual void CollectCancel() = 0;
  virtual bool IsAllocated() const = 0;
  virtual void AllocateWorker(Worker* allocated) = 0;
  virtual void FreeWorker() = 0;
  virtual bool IsNowCollecting() const = 0;
  virtual void SetReservation(ReservationEndCallback callback) = 0;
  virtual NatureObjectType GetNatureObjectType() const = 0;
  virtual CollectRecipe GetCollectRecipe() const = 0;
};
