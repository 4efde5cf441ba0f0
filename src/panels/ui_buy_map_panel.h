// The dialog that sells a side camp and then reopens the map. It lives from its opening until it closes.
#pragma once

#include <string>
#include <vector>

#include "items/item_bundle.h"
#include "ui/ui_save_memory_panel.h"

class Text;

class UI_BuyMapPanel : public UI_SaveMemoryPanel {
 public:
  // `mapName` is the camp's preference key.
  void Init(std::string mapName, int diaCones);
  virtual void OnClickBuy();

  Ref<Text> txt_Title, txt_Price;
  // Optional: shows the camp's picture on the object of its index, and hides the others.
  std::vector<Ref<SceneObject>> previews;

 protected:
  // False, with the notice, when the player has too few dia cones.
  bool TryBuy();

 private:
  std::string mapKeyName;
  int price = 0;
};

// The form of the dialog that also asks for materials.
class UI_BuyMap_CavePanel final : public UI_BuyMapPanel {
 public:
  void Init(std::string mapName);
  void OnClickBuy() override;

  std::vector<Ref<Image>> img_Materials;
  std::vector<Ref<Text>> txt_MaterialCount;

 private:
  void SetMaterials();

  ItemBundle requireMaterials;
};
