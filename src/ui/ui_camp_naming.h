// The dialog in which the player renames the camp. The rename is paid for before it opens, so it closes only when a
// name is confirmed, and a camp entered before that opens it again (OwedRename); its field starts with the current
// name, which the player may keep.
#pragma once

#include "ui/ui_save_memory_panel.h"

class InputField;

class UI_CampNaming final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void OnClickSubmit();
  // Refused, by the back key too, until a name has been confirmed.
  void DestroySelf() override;

  Ref<InputField> inputField;

 private:
  bool named_ = false;
};
