// The dialog that sells a side camp and then reopens the map. It lives from its opening until it closes.
#pragma once

#include <array>
#include <string>

#include "panels/requirement_slots.h"
#include "panels/ui_map_panel.h"
#include "ui/ui_save_memory_panel.h"

class Text;

class UI_BuyMapPanel : public UI_SaveMemoryPanel {
 public:
  // `mapName` is the camp's preference key.
  void Init(std::string mapName, int diaCones);
  virtual void OnClickBuy();

  Ref<Text> txt_Title, txt_Price;
  // By camp: its picture and description, hidden until it is the one on sale.
  std::array<Ref<SceneObject>, UI_MapPanel::mapCount> previews;

 protected:
  // False, with the notice, when the player has too few dia cones.
  bool TryPay();
  void ReturnToMap();

 private:
  std::string mapKeyName;
  int price = 0;
};

// The form of the dialog that also asks for materials.
class UI_BuyMap_CavePanel final : public UI_BuyMapPanel {
 public:
  void Init(std::string mapName);
  void OnClickBuy() override;

  RequirementSlots materials;

 private:
  void SetMaterials();
};
