/*
 * Shows one worker's portrait and energy, and answers a click with the roster index stored by
 * Init; until Init has run, a click means index 0.
 */
#include "panels/ui_worker_slot.h"

#include <fmt/core.h>

#include "characters/worker.h"
#include "core/resource_loader.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

void UI_WorkerSlot::Init(int rosterIndex) {
  index = rosterIndex;
  Object().name = fmt::format("OnClickWorker/{}", index);
}

void UI_WorkerSlot::UpdateWorkerInfo(const Worker* worker) {
  img_Portrait->sprite = ResourceLoader::instance->LoadWorkerPortrait(worker->lookID);
  img_WorkInfoIcon->Object().SetActive(false);
  RefreshEnergy(worker);
}

void UI_WorkerSlot::RefreshEnergy(const Worker* worker) {
  // Both counts become floats first, as 30 / 40 in integers is 0 and not 0.75. A maximum of 0
  // divides by 1 instead.
  img_EnergyGauge->fillAmount =
      Clamp01(static_cast<float>(worker->currentEnergy) / static_cast<float>(std::max(worker->maxEnergy, 1)));
  txt_Energy->text = fmt::format("{}/{}", worker->currentEnergy, worker->maxEnergy);
}

void UI_WorkerSlot::OnPointerClick() { UIManager::instance->OnClickWorker(index); }
