// Picks the one cat who travels to a side camp, and records the trip. It lives from its opening until it closes, and
// so do the workers it makes for show.
#pragma once

#include <vector>

#include "ui/ui_save_memory_panel.h"

class UI_WorkerSlot;
class Worker;

// Shows each worker in the slot of its index and hides the slots left over.
void FillWorkerSlots(const std::vector<Ref<UI_WorkerSlot>>& slots, const std::vector<Ref<Worker>>& workers);
// The marker goes along with the slot, wherever the layout puts it.
void MarkWorkerSlot(SceneObject& marker, const UI_WorkerSlot& slot);

class UI_SelectWorkerPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override { SetWorkers(); }
  void OnClickWorker(int index);
  void OnClickGo();
  void DestroySelf() override;

  std::vector<Ref<UI_WorkerSlot>> workerSlot;
  Ref<SceneObject> workerSelectedEffect;

 private:
  void SetWorkers();

  std::vector<Ref<Worker>> workerList;
  int goingWorkerIndex = -1;
};
