// The dialog that counts the cleaning coupons and offers more for a video.
#pragma once

#include "ui/ui_save_memory_panel.h"

class Text;

class UI_CleanPanel final : public UI_SaveMemoryPanel {
 public:
  static constexpr int kCouponsPerVideo = 10;

  void OnBegin() override { UpdateText(); }
  void UpdateText();
  void OnClickShowAd();

  Ref<Text> text;

 private:
  static void AddCleanCouponCount(Ref<UI_CleanPanel> panel);
};
