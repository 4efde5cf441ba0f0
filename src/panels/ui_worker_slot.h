// One worker's button: its portrait and energy. It lives as long as the column or panel that holds it. The template
// "UI/WorkerSlot" is one, ready made, 112 by 124 units.
#pragma once

#include "platform/scene/scene_component.h"

class Image;
class Text;
class Worker;

class UI_WorkerSlot final : public SceneComponent {
 public:
  void Init(int rosterIndex);
  void UpdateWorkerInfo(const Worker* worker);
  void RefreshEnergy(const Worker* worker);
  void OnPointerClick();

  Ref<Text> txt_Energy;
  Ref<Image> img_EnergyGauge;
  Ref<Image> img_Portrait;
  Ref<Image> img_WorkInfoIcon;
  int index = 0;
};
