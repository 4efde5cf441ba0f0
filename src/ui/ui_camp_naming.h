// The dialog in which the player renames the camp.
#pragma once

#include "ui/ui_save_memory_panel.h"

class InputField;

class UI_CampNaming final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void OnClickSubmit();

  Ref<InputField> inputField;
};
