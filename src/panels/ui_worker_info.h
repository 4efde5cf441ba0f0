// The selected worker's card, with the buttons that feed, dress and fire it. It shows the worker as it was at the
// opening, and lives until it is closed.
#pragma once

#include <array>

#include "ui/ui_save_memory_panel.h"

class Item;
class Text;
class Worker;

class UI_WorkerInfo final : public UI_SaveMemoryPanel {
 public:
  // The levels at which the equipment slots open.
  static constexpr std::array<int, 3> kEquipLevels = {10, 15, 20};

  void OnBegin() override;
  void DestroySelf() override;
  void InitEquip();

  void OnClickEat();
  void OnClickFire();
  void OnClickSkin();
  void OnClickEquip();
  // No item is equipment, so nothing is ever chosen.
  bool EquipItem(const Item&) { return false; }

  Ref<Text> txt_Title;
  Ref<Image> portrait;
  Ref<Text> txt_Name;
  Ref<Text> txt_Level;
  Ref<Text> txt_Stat;
  Ref<Text> txt_Explaing;
  Ref<SceneObject> btn_Fire;
  Ref<Image> gaugeExp;
  Ref<Text> txt_Gauge;
  Ref<Worker> referencedWorker;
  Ref<SceneObject> skinBtn;
  std::array<Ref<SceneObject>, kEquipLevels.size()> locker;

 private:
  void ParseWorker(Worker& worker);
};
