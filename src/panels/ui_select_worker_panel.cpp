/*
 * Fills the slots with workers obtained for display, remembers which one is clicked, and on
 * confirmation records the trip before the loading screen appears. The slot index, the position in
 * workerList and goingWorkerIndex are the same number. The two free functions hold the slot
 * filling and marking, without any state of the panel.
 */
#include "panels/ui_select_worker_panel.h"

#include "buildings/building_manager.h"
#include "characters/stored_workers.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "panels/ui_worker_slot.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "ui/ui_manager.h"
#include "world/world.h"

void FillWorkerSlots(const std::vector<Ref<UI_WorkerSlot>>& slots, const std::vector<Ref<Worker>>& workers) {
  for (int index = 0; index < std::ssize(slots); ++index) {
    UI_WorkerSlot& slot = *slots[index];
    slot.index = index;
    const bool taken = index < std::ssize(workers);
    // Slots past the last worker are hidden and keep their old contents; workers beyond the last
    // slot are not shown.
    slot.Object().SetActive(taken);
    if (taken) slot.UpdateWorkerInfo(workers[index]);
  }
}

void MarkWorkerSlot(SceneObject& marker, const UI_WorkerSlot& slot) {
  marker.SetParent(&slot.Object());
  // The position is relative to the new parent, so zero puts the marker at the slot's origin.
  marker.localPosition = {};
  marker.SetActive(true);
}

void UI_SelectWorkerPanel::SetWorkers() {
  if (IsClosing()) return;
  workerSelectedEffect->SetActive(false);
  workerList = WorkerManager::instance->GetWorkerInfoForSelectWorker();
  FillWorkerSlots(workerSlot, workerList);
}

void UI_SelectWorkerPanel::OnClickWorker(int index) {
  SoundManager::instance->PlayRandomMeow();
  goingWorkerIndex = index;
  MarkWorkerSlot(*workerSelectedEffect, *workerSlot[index]);
}

void UI_SelectWorkerPanel::OnClickGo() {
  // The index is -1 until a cat is clicked, and a closing panel must not record a second trip.
  if (goingWorkerIndex < 0 || IsClosing()) return;
  PlayUISound(&SoundManager::sfx_UI_Common);
  StoredWorkers::HandOverTrip(goingWorkerIndex);
  // These two figures describe the main camp, so they are stored just when the trip starts from
  // there.
  if (World::IsMainCamp()) {
    PrefsStore::SetInt(PrefKeys::kTripGuests, BuildingManager::instance->GetMaxGuestCount());
    PrefsStore::SetInt(PrefKeys::kCampYield, BuildingManager::instance->GetTotalYield());
  }
  DestroyWithoutSound();
  GameManager::globalPreventDouble = false;
  UIManager::instance->ShowLoading();
}

void UI_SelectWorkerPanel::DestroySelf() {
  for (Worker* worker : workerList) {
    if (worker) worker->Object().Destroy();
  }
  // Clearing the list keeps a repeated call from destroying the same workers twice.
  workerList.clear();
  UI_SaveMemoryPanel::DestroySelf();
}
