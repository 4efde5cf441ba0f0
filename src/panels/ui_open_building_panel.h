// Sells the snow mountain's spa villa or ski resort for gold cones. It lives until it is paid or closed.
#pragma once

#include <string>

#include "ui/ui_save_memory_panel.h"

class Image;
class Text;

class UI_OpenBuildingPanel final : public UI_SaveMemoryPanel {
 public:
  // `keyName` is the preference that holds the building's level.
  void Init(const std::string& keyName, int goldCones);
  void OnClickBuy();

  Ref<Image> img_Building;
  Ref<Text> txt_Title;
  Ref<Text> txt_Explain;
  Ref<Text> txt_Price;
  Ref<Text> txt_Level;

 private:
  struct Offer;

  const Offer* offer_ = nullptr;
  int price = 0;
};
