// The roster: who joins, who goes, who is selected, and what happens to all workers at once.
#include "characters/worker_manager.h"

#include "buildings/collect_reservation.h"
#include "buildings/kinds/b_center.h"
#include "characters/job_steps.h"
#include "characters/stored_workers.h"
#include "characters/worker.h"
#include "core/global_object.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {
// Keeps the roster and what belongs to each of its slots. A worker's index is its place in
// workerList and also in the arrays of jobs, regeneration routines and collect queues, so these
// have to move together: Enrol gives a newcomer the next slot, and Fire closes the gap in all of
// them. CancelAction is the common way to stop a job, used when a worker is fired, when its queue
// changes its target and before a new job starts. Joining and leaving both end by refreshing the
// reputation.
void RefreshReputation() {
  if (World::IsMainCamp()) GlobalObject::Instance->SetWorkerReputation();
  PlayerData::ResetReputation();
  UIManager::instance->RefreshCampUI();
}

// The slots above `slot` move down one, and it becomes the last.
template <class Slots>
void CloseGap(Slots& slots, int slot) {
  // With slot 1 of A B C D the result is A C D B. The freed entry is kept at the end, where the
  // next worker to join finds its queue.
  std::rotate(slots.begin() + slot, slots.begin() + slot + 1, slots.end());
}

// What the workers above `slot` are crafting stays theirs when they move down.
void MovePendingCraftsDown(int slot, int lastSlot) {
  // With slot 1 and last slot 3, slot 1 takes the entry of 2, slot 2 that of 3, and slot 3 is
  // emptied. Going upwards reads each entry before it is overwritten.
  for (; slot <= lastSlot; ++slot) {
    const std::string above = slot < lastSlot ? PrefsStore::GetString(PrefKeys::kCraftingItem(slot + 1)) : "";
    PrefsStore::SetString(PrefKeys::kCraftingItem(slot), above);
  }
}
}  // namespace

int WorkerManager::WorkerCount() const { return std::min(static_cast<int>(workerList.size()), workerCountMax); }

Worker* WorkerManager::GetWorkerInfo(int index) const {
  return index >= 0 && index < WorkerCount() ? workerList[index].Get() : nullptr;
}

// Goes by the worker's current index, so it is only for workers on the roster.
CollectReservation& WorkerManager::QueueOf(const Worker& worker) const { return *reservations[worker.index]; }

int WorkerManager::GetReputation() const {
  int sum = 0;
  for (const Ref<Worker>& worker : workerList) sum += worker->reputationBonus;
  return sum;
}

Worker* WorkerManager::GetWorkerWithWorldPosition(Vec2 point) const {
  // A worker's position is at its feet, a cell below where it is tapped.
  const Vec2 feet = point - Vec2(0, 1);
  for (const Ref<Worker>& worker : workerList) {
    // Hidden workers cannot be tapped, and where two stand close together the one earlier in the
    // roster wins.
    if (worker->isShowing && glm::distance(Vec2(worker->Position()), feet) < 1) return worker;
  }
  return nullptr;
}

void WorkerManager::Enrol(Worker& worker) {
  // The count is read before the worker is added, so it equals the place the worker is about to
  // get: with two on the roster the new index is 2. QueueOf and regenRoutine below rely on that
  // index, and a slot below workerCountMax must be free.
  worker.Init(WorkerCount(), B_Center::uniqueInstance->GetEnterPosition());
  workerList.emplace_back(&worker);
  QueueOf(worker).Init(&worker);
  regenRoutine[worker.index] = StartRoutine(EnergyRegenRoutine(&worker));
}

void WorkerManager::OnFirstStart() {
  Worker& ceo = *ResourceLoader::instance->LoadWorkerObject();
  ceo.SetBaseLookID(0);
  Enrol(ceo);
  for (const Ref<CollectReservation>& queue : reservations) queue->HideReservation();
  PlayerData::SaveWorker(ceo);
  RefreshReputation();
}

void WorkerManager::Recruit(Worker* worker, bool needSave) {
  Enrol(*worker);
  UIManager::instance->ActiveNewWorkerUI(worker);
  if (needSave) PlayerData::RecruitSave(*worker);
  QuestManager::OnRecruit(1);
  RefreshReputation();
}

Worker* WorkerManager::GenerateRandomSpecWorker() {
  const int look = PlayerData::GetNewWorkerID();
  Worker* worker = ResourceLoader::instance->LoadWorkerObject();
  const auto roll = [worker](int nameType, int seed) {
    worker->SetName(nameType, Random::Range(0, Worker::NameCount(nameType)));
    worker->SetRandomStat(seed);
  };
  // One in 30 is lucky. The rare roll is only made for the rest, so its chance is 29 in 3000, a
  // little under one percent.
  if (Random::Range(0, 30) == 0) {
    roll(NameType::kLucky, Worker::kLuckySeed);
  } else if (Random::Range(0, 100) == 0) {
    roll(NameType::kRare, Worker::kRareSeed);
  } else {
    roll(NameType::kRandom, Worker::kNormalSeed);
  }
  worker->SetBaseLookID(look);
  return worker;
}

void WorkerManager::Fire() {
  // Emptied first, so a second call finds nobody to fire. A refusal also drops the question.
  Worker* fired = std::exchange(fireReservation, nullptr);
  if (!fired || !CheckAvailability(fired, 0)) return;
  const int slot = fired->index;
  // Everything the worker has running is stopped while its index still points at its own entries.
  // After the gaps are closed, the same index belongs to the next worker.
  CancelAction(fired);
  regenRoutine[slot].Stop();
  QueueOf(*fired).Clear();
  CloseGap(actionRoutines, slot);
  CloseGap(regenRoutine, slot);
  CloseGap(reservations, slot);
  // The worker is still in the list here, so the count less one is the last slot in use.
  MovePendingCraftsDown(slot, WorkerCount() - 1);

  if (fired->lookID != fired->baseLookID) PlayerData::UnuseSkin(fired->lookID);
  fired->DestroySelf();
  workerList.erase(workerList.begin() + slot);
  // Restores the rule that index equals place for those who moved down.
  for (int i = slot; i < WorkerCount(); ++i) workerList[i]->index = i;

  UIManager::instance->OnClickWorker(0);
  UIManager::instance->RefreshAllWorkerUI();
  PlayerData::FireSave(slot);
  RefreshReputation();
}

std::vector<Ref<Worker>> WorkerManager::GetWorkerInfoForSelectWorker() {
  std::vector<Ref<Worker>> workers;
  for (int slot = 0, count = StoredWorkers::Count(); slot < count; ++slot) {
    workers.emplace_back(&StoredWorkers::Load(slot))->Object().SetActive(false);
  }
  RefreshReputation();
  return workers;
}

void WorkerManager::SelectWorker(int index) {
  if (!GetWorkerInfo(index)) return;
  // Works on the selected worker, so the old queue must be hidden before currentSelectedWorker
  // changes.
  ShowCollectionReservation(false);
  reservations[currentSelectedWorker]->HideCancel();
  currentSelectedWorker = index;
  ShowCollectionReservation(UIManager::instance->inputMode == WorldInputMode::Collect);
  reservations[index]->ShowCancel();
}

void WorkerManager::ShowCollectionReservation(bool isActive) {
  CollectReservation& queue = *reservations[currentSelectedWorker];
  if (isActive) {
    queue.ShowReservation();
  } else {
    queue.HideReservation();
  }
}

void WorkerManager::OnClickNatureObjectInCollectionMode(Collectable* target) {
  Worker& worker = *CurrentSelectedWorker();
  CollectReservation& queue = QueueOf(worker);
  // Head and progress are read before the click, which may change both.
  const Collectable* head = queue.Head();
  const bool wasOnTheWay = queue.IsHeadStarted();
  queue.OnClickTarget(target);
  // Only a change of the first target concerns the running job. With A and B queued, a click that
  // leaves A in front lets the worker carry on, while one that puts B in front ends the trip to A.
  if (!head || head == queue.Head()) return;

  // Between two targets the worker may have taken other work, which is not the queue's to cancel.
  if (wasOnTheWay) CancelAction(&worker);
  if (!queue.LetsGoNext(0) && wasOnTheWay) worker.IdleAnimation(AnimationDirection::Front);
}

void WorkerManager::CancelAction(Worker* worker) {
  if (!worker) return;
  actionRoutines[worker->index].Stop();
  // The worker runs routines of its own, besides the one the manager holds for its slot.
  worker->StopAllRoutines();
  worker->DestroyGauge();
  JobSteps::ReturnTool(*worker);
  QueueOf(*worker).ClearCancelInterface();
  // Leaves the worker idle, so StartJob sets the state of the new job only after this call.
  worker->currentState = WorkerState::Idle;
  // Some jobs hide the worker, cleaning among them, and may be stopped while it is out of sight.
  worker->ShowAnimation();
}

void WorkerManager::SetBuffWorkers(bool isActive) {
  for (const Ref<Worker>& worker : workerList) worker->Buff(isActive);
}

void WorkerManager::ApplicationPause(int secondsAway) {
  // The cat here has handed the trip over and is at home from then on; the time away is the next traveller's.
  if (!StoredWorkers::RosterHasTheTrip()) {
    StoredWorkers::RestTraveller(secondsAway);
    return;
  }
  for (const Ref<Worker>& worker : workerList) worker->ApplicationPause(secondsAway);
}

void WorkerManager::ReturnBorrowedToolsBeforeLoadScene() {
  for (const Ref<Worker>& worker : workerList) JobSteps::ReturnTool(*worker);
}

Routine WorkerManager::EnergyRegenRoutine(Ref<Worker> worker) {
  // The counter holds the seconds since the last point. At regenSpeed 1 a point falls due after 40
  // seconds, at 2 after 20.
  for (float counter = 1;; ++counter) {
    co_await Seconds(1);
    // A speed of 0 or less gives nothing, and is tested first to keep it out of the division.
    if (worker->regenSpeed <= 0 || counter < 1 / worker->regenSpeed * requireTimeToRegen) continue;
    counter = 0;
    const WorkerState state = worker->currentState;
    // The counter has already been reset, so a point that falls due during research or exploring
    // is lost, not saved up.
    if (state != WorkerState::Research && state != WorkerState::Explore) worker->RegenEnergy(1);
  }
}
