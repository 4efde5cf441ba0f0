// The camp's worker places, and the loading and saving of its workers.
#include "characters/stored_workers.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "world/world.h"

namespace {

void SaveWorkerCount() { PrefsStore::SetInt(PrefKeys::kWorkerCount, WorkerManager::instance->WorkerCount()); }

void SaveWorkersFrom(int firstSlot) {
  const WorkerManager& roster = *WorkerManager::instance;
  for (int slot = firstSlot; slot < roster.WorkerCount(); ++slot) PlayerData::SaveWorker(*roster.GetWorkerInfo(slot));
}
}  // namespace

void PlayerData::SetWorkerSlotByPurchase(int value) {
  workerSlotByPurchase = value;
  PrefsStore::SetInt(PrefKeys::kWorkerSlotsBought, value);
  PrefsStore::Flush();
}

void PlayerData::LoadWorkerRegion() {
  WorkerManager& roster = *WorkerManager::instance;
  const int levelPlaces = level < kLevelOfSecondPlace ? 1 : 2;
  workerSlot = levelPlaces;
  // The time that the cats on this camp's roster were awake in the last camp is no time away for them.
  const int away = GameManager::instance->TakeSecondsAway(AwayUse::Energy);
  if (!World::IsMainCamp()) {
    Worker& traveller = StoredWorkers::LoadTraveller(away);
    roster.Recruit(&traveller, false);
    // What it rested is stored with the time it was given for.
    SaveWorker(traveller);
    return;
  }
  const std::optional<StoredWorkers::TripEnd> trip = StoredWorkers::EndTrip();

  const int count = StoredWorkers::Count();
  workerSlotByPurchase = ReadIntInRange(PrefKeys::kWorkerSlotsBought, 0, 0, kMaxWorkers - 1);
  // Every stored worker must have a place.
  if (workerSlotByPurchase + levelPlaces < count) SetWorkerSlotByPurchase(count - levelPlaces);
  workerSlot += workerSlotByPurchase;

  if (count == 1 && PrefsStore::GetString(PrefKeys::kWorkerRecord(0), Worker::kNoRecord) == Worker::kNoRecord) {
    roster.OnFirstStart();
    return;
  }
  for (int slot = 0; slot < count; ++slot) {
    const bool stayedHome = trip && slot != trip->travellerSlot;
    roster.Recruit(&StoredWorkers::Load(slot, stayedHome ? trip->homeSeconds[slot] : away), false);
    if (slot == 0 && !roster.Ceo()->HasCeoName()) ResetCEO();
  }
  SaveWorkersFrom(0);
}

void PlayerData::SaveWorker(const Worker& worker) {
  StoredWorkers::Store(World::IsMainCamp() ? worker.index : StoredWorkers::TripSlot(), worker);
  PrefsStore::Flush();
}

void PlayerData::RecruitSave(const Worker& worker) {
  SaveWorkerCount();
  SaveWorker(worker);
}

void PlayerData::FireSave(int firedIndex) {
  SaveWorkerCount();
  SaveWorkersFrom(firedIndex);
}

void PlayerData::ResetCEO() {
  Log::Warning("CEO가 CEO가 아님");
  Worker& ceo = *WorkerManager::instance->Ceo();
  ceo.ResetStats();
  SaveWorker(ceo);
}
