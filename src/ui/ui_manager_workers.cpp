// The column of worker buttons.
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "panels/ui_worker_slot.h"
#include "platform/routines/waits.h"
#include "ui/ui_manager.h"
#include "world/camera_control.h"

// Every slot gets its index, also those that have no worker yet, because ActiveNewWorkerUI later
// fills a slot without calling Init.
void UIManager::InitWorkerUIRegion() {
  for (int i = 0; i < std::ssize(workerSlot); ++i) workerSlot[i]->Init(i);
  RefreshAllWorkerUI();
}

// An index outside the column is ignored, so a caller may pass -1.
void UIManager::RefreshWorkerUI(int index, Worker* worker) {
  if (index >= 0 && index < std::ssize(workerSlot)) workerSlot[index]->RefreshEnergy(worker);
}

// Runs over the workers, not the slots, so there must be at least as many slots as workers.
void UIManager::RefreshAllWorkerUI() {
  const WorkerManager& workers = *WorkerManager::instance;
  for (int i = 0; i < workers.WorkerCount(); ++i) workerSlot[i]->UpdateWorkerInfo(workers.GetWorkerInfo(i));
  LayOutWorkers();
}

// The worker must already be counted by the manager: as the third of three it takes slot 2.
void UIManager::ActiveNewWorkerUI(Worker* worker) {
  workerSlot[WorkerManager::instance->WorkerCount() - 1]->UpdateWorkerInfo(worker);
  LayOutWorkers();
}

// The first tap selects a worker and a tap on the selected one opens the info panel. The camera
// glides to the worker in both cases.
void UIManager::OnClickWorker(int index) {
  if (TimeManager::instance->IsPause()) return;
  WorkerManager& workers = *WorkerManager::instance;
  if (index == workers.CurrentSelectedWorkerIndex()) {
    ShowWorkerInfo();
  } else {
    SoundManager::instance->PlayRandomMeow();
    workers.SelectWorker(index);
    LayOutWorkers();
  }
  if (Worker* selected = workers.CurrentSelectedWorker()) CameraControl::instance->Lerp(selected->Object().Position());
}

void UIManager::OnClickWorkerExpandButton() {
  // Flipping the direction and the progress together keeps the buttons in place: opened to 0.25,
  // the progress becomes 0.75, and the closing spread is 1 - 0.75, again 0.25.
  isExpanded = !isExpanded;
  // An interrupted slide turns back from where it stands.
  workerExpandInterpolateValue = 1 - workerExpandInterpolateValue;
  PlayUISound(&SoundManager::sfx_UI_Common);
  workerExpandRoutine.Restart(*this, WorkerExpandRoutine());
}

// Four slides a second make a full one last a quarter of a second. The layout after the loop also
// serves a progress that is already 1 at the start, when the loop doesn't run.
Routine UIManager::WorkerExpandRoutine() {
  constexpr float kSlidesPerSecond = 4;
  while (workerExpandInterpolateValue < 1) {
    workerExpandInterpolateValue = Clamp01(workerExpandInterpolateValue + kSlidesPerSecond * Time::Delta());
    LayOutWorkers();
    co_await NextFrame();
  }
  LayOutWorkers();
}

// Spread 0 stacks all places on the first and leaves just the selected worker visible, and 1 sets
// them a full interval apart. At 0.5, index 2 stands one interval from the first.
void UIManager::LayOutWorkers() {
  const int count = WorkerManager::instance->WorkerCount();
  const int selected = WorkerManager::instance->CurrentSelectedWorkerIndex();
  const float spread = isExpanded ? workerExpandInterpolateValue : 1 - workerExpandInterpolateValue;
  const auto placeOf = [&](int index) {
    return ToVec3(workerUiFirstPos + workerUiInterval * (static_cast<float>(index) * spread));
  };

  for (int i = 0; i < std::ssize(workerSlot); ++i) {
    SceneObject& slot = workerSlot[i]->Object();
    slot.SetActive(i < count && (spread > 0 || i == selected));
    slot.localPosition = placeOf(i);
    if (i == selected) slot.MoveToFront();
  }
  workerSelectEffect->localPosition = placeOf(selected);
  workerExpandButton->SetActive(count > 1);
  workerExpandButton->localPosition = placeOf(count - 1) + ToVec3(workerExpandButtonOffset);
  workerExpandButton->localScale.x = isExpanded ? 1 : -1;
}
