// The camp's roster of workers: who is selected, and each one's job, energy regeneration and collect queue. One for
// each camp scene. Every Try operation gives true when the job has started, and otherwise shows why not.
#pragma once

#include <array>
#include <vector>

#include "characters/character_types.h"
#include "characters/worker_types.h"
#include "items/item.h"
#include "items/item_bundle.h"
#include "items/recipes.h"
#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class AccommodationBuilding;
class B_Farm;
class CollectReservation;
class Collectable;
class Image;
class Text;
class Worker;

class WorkerManager final : public SceneComponent {
 public:
  static constexpr int workerCountMax = 5;
  static constexpr float requireTimeToRegen = 40;
  static constexpr int kNoResearch = -1;

  static inline Ref<WorkerManager> instance;
  // The worker that the fire question is about.
  static inline Ref<Worker> fireReservation;

  void OnCreate() override { instance = this; }

  // The roster. A slot that nobody holds gives null.
  int WorkerCount() const;
  Worker* GetWorkerInfo(int index) const;
  Worker* Ceo() const { return GetWorkerInfo(0); }
  Worker* CurrentSelectedWorker() const { return GetWorkerInfo(currentSelectedWorker); }
  int CurrentSelectedWorkerIndex() const { return currentSelectedWorker; }
  int GetReputation() const;
  Worker* GetWorkerWithWorldPosition(Vec2 point) const;
  void OnFirstStart();
  void Recruit(Worker* worker, bool needSave);
  void Fire();
  void FireCancel() { fireReservation = nullptr; }
  // These two make workers that are on no roster. The caller destroys them.
  Worker* GenerateRandomSpecWorker();
  std::vector<Ref<Worker>> GetWorkerInfoForSelectWorker();

  // Selection and collect mode.
  void SelectWorker(int index);
  void ShowCollectionReservation(bool isActive);
  void OnClickNatureObjectInCollectionMode(Collectable* target);

  void CancelAction(Worker* worker);
  void SetBuffWorkers(bool isActive);
  // Back from the background after that many seconds.
  void ApplicationPause(int secondsAway);
  void ReturnBorrowedToolsBeforeLoadScene();

  // Each shows its notice when it gives false, and plays no sound.
  bool CheckAvailability(const Worker* worker, int costEnergy) const;
  bool CheckAvailability(const Item& item, bool isTool) const;
  bool CheckAvailability(const ItemBundle& bundle) const;

  // Jobs, for the selected worker unless one is named.
  bool TryMove(Vec2 point);
  // The job takes the fuel from the stock on arrival.
  bool TryAddFuelAction(ActionCallback onComplete, int fuelItemId);
  bool TryCraftAction(const CraftRecipe& recipe);
  bool TryBuildAction(const BuildRecipe& recipe);
  bool TryCollectAction(const CollectRecipe& recipe, Worker* reservedWorker);
  bool TryCleaning(AccommodationBuilding* building);
  bool TryFarmingAction(B_Farm* farm, FarmingActionType actionType);
  bool TryEatAction(const Item& item);
  bool TryFishing(Vec2 spot, Worker* worker);
  bool TryGetWater(Vec2 spot);
  bool TryGetIce();
  bool TryRestAction(bool vip);

  // Research: one at a time in the whole camp.
  bool TryResearchAction(const ResearchRecipe& recipe);
  void CancelResearch();
  void ResearchEnd(const ResearchRecipe& recipe);
  // Null unbinds.
  void ResearchProgressTextTracking(Text* text, Image* gauge);
  int CurrentProgressResearch() const { return currentProgressResearch; }
  void DebugResearchComplete();

  std::vector<Ref<Worker>> workerList;
  int currentSelectedWorker = 0;
  std::array<RoutineHandle, workerCountMax> actionRoutines;
  std::array<RoutineHandle, workerCountMax> regenRoutine;
  std::array<Ref<CollectReservation>, workerCountMax> reservations;
  int currentProgressResearch = kNoResearch;
  Ref<Worker> currentResearchingWorker;
  int progressValue = 0;
  Ref<Text> txt_ResearchProgress;
  Ref<Image> img_ResearchGauge;

 private:
  void Enrol(Worker& worker);
  CollectReservation& QueueOf(const Worker& worker) const;
  bool HasTool(const std::optional<Item>& tool) const { return !tool || CheckAvailability(*tool, true); }
  bool PayForBuild(const BuildRecipe& recipe) const;
  // Replaces whatever the worker is doing, and gives true. A worker is only fired after its job has been stopped, so a
  // job may use its worker after a wait without asking whether it is still there.
  bool StartJob(Worker& worker, Routine job, WorkerState state = WorkerState::Work);
  void ShowResearchProgress();
  Routine EnergyRegenRoutine(Ref<Worker> worker);
  Routine CollectRoutine(Ref<Worker> worker, CollectRecipe recipe);
  Routine FishingRoutine(Ref<Worker> worker, Vec2 spot);
  Routine ResearchRoutine(Ref<Worker> worker, ResearchRecipe recipe);
};
