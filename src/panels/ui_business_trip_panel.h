// A plain chooser of a camp and a worker that changes the scene at once, without the map or the loading screen. It
// lives from its opening until it closes.
#pragma once

#include <string>
#include <vector>

#include "ui/ui_save_memory_panel.h"

class Text;
class UI_WorkerSlot;

class UI_BusinessTripElement final : public SceneComponent {
 public:
  std::string mapName;
};

class UI_BusinessTripPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override { SetWorkers(); }
  void ClickMap(Ref<UI_BusinessTripElement> element);
  void ClickWorker(int index);
  void ClickGoTrip();

  Ref<Text> txt_des;
  std::vector<Ref<UI_WorkerSlot>> workerSlot;
  Ref<SceneObject> workerSelectedEffect;

 private:
  void SetWorkers();

  std::string goingCampName = "Main";
};
