// One jewel of the museum: how far the donations have come toward it, and its claim. It lives with the museum panel.
#pragma once

#include "items/jewelry_manager.h"

class Image;
class Text;

class UI_MuseumElement final : public SceneComponent {
 public:
  void Init(const JewelryInfo& info);
  void OnClickFinish();

  Ref<Text> txt_Explain, txt_Reward, txt_Progress;
  Ref<Image> img_Gauge, img_Button, img_Icon;

 private:
  void UpdateUI() const;
  // Points are never spent: it is their total, less what this jewel's own claims have used.
  int Progress() const;

  JewelryInfo m_info;
};
