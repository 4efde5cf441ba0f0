// The pop-up that recommends another game at start.
#pragma once

#include "ui/ui_save_memory_panel.h"

class Text;

class UI_FirstMoreGame final : public UI_SaveMemoryPanel {
 public:
  // Before it begins.
  void SetID(int gameId) { id = gameId; }
  void OnBegin() override;
  void InstallBtnClick();

  Ref<Text> titleText, playgameText, gameText;
  Ref<Image> gameImage;
  int id = 1;
};
