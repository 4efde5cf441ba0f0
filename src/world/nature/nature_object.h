// What all harvestable nature shares: being reserved, shaking and dropping things while it is worked, and giving its
// yield at the end. It lives from its growth or the camp's load until a second after its harvest.
#pragma once

#include "core/research_kind.h"
#include "core/sound_manager.h"
#include "items/recipes.h"
#include "world/nature/collectable.h"
#include "world/world_object.h"

class NatureObject : public WorldObject, public Collectable {
 public:
  Vec3 GetInteractionPosition(bool isLeftSide) const override;

  Vec3 GetPosition() const override;
  Vec3 GetCollectPosition(bool isLeft) const override { return GetInteractionPosition(isLeft); }
  bool TryCollect(Worker* reservedWorker) override;
  void CollectStart() override;
  void CollectSuccess() override;
  void CollectCancel() override;
  bool IsAllocated() const override { return allocatedWorker; }
  void AllocateWorker(Worker* allocated) override;
  void FreeWorker() override { allocatedWorker = nullptr; }
  bool IsNowCollecting() const override { return isNowCollecting; }
  void SetReservation(ReservationEndCallback callback) override { reservationEndCallback = std::move(callback); }
  NatureObjectType GetNatureObjectType() const override { return traits_.objectType; }
  CollectRecipe GetCollectRecipe() const override;

 protected:
  // A swing takes a second: its sound, the blow this much later, then the rest of it.
  static constexpr float kWindUpSeconds = 0.4f;

  struct Traits {
    NatureObjectType objectType;
    Vec2Int footprint{1, 1};
    std::optional<ItemId> tool = kMattock;
    float requireTime = 5;
    int costEnergy = 1;
    // How far from its centre the worker stands.
    float standOffset = 1.5f;
    SoundManager::Clip SoundManager::*workSound = &SoundManager::sfx_ActionWeed;
    // Each level of it adds a tenth to the repeated drops.
    ResearchKind research = ResearchKind::GatherEfficiency;
    // Only the main camp's kinds count toward quests.
    bool reportsHarvest = true;
  };

  explicit NatureObject(const Traits& traits);
  // A side camp's kind: it follows the log research and reports no harvest.
  static Traits OfSideCamp(Traits traits);

  virtual Routine CollectAnimation();
  virtual void DropWhileWorked() { Drop(kGrass); }
  virtual void DropYield() = 0;

  void Drop(int itemId) const;
  // Makes the drop that many times, and now and then once more for the research.
  void Repeat(int times, const ActionCallback& drop) const;
  // The worker's luck, against a draw from 0 to `bound`.
  bool RollBonus(float bound) const;
  static bool OneIn(int chances);
  void PlayWorkSound() const;
  void PlayState(std::string_view state) const;

  Ref<Worker> allocatedWorker;
  // Shown while it is worked.
  Ref<SceneObject> effectObject;

 private:
  void StopAnimation();

  Traits traits_;
  const Ref<Collectable> self_ = this;
  bool isActivatedAutoGet = false;
  bool isNowCollecting = false;
  bool harvested_ = false;
  ReservationEndCallback reservationEndCallback;
  RoutineHandle animationRoutine;
};
