// Pays what the main camp earned during a trip. Closed without confirming, it comes back at the camp's next start.
#pragma once

#include "ui/ui_save_memory_panel.h"

class Text;

class UI_BusinessTripResultPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void OnClickConfirm();

  Ref<Text> txt_Reward;

 private:
  int reward = 0;
};
