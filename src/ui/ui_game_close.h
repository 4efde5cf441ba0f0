// The exit dialog, which also recommends another game.
#pragma once

#include "ui/ui_save_memory_panel.h"

class Text;

class UI_GameClose final : public UI_SaveMemoryPanel {
 public:
  void OnActivate() override;
  void PlayBtnClick();
  void QuitGame();

  Ref<Text> gameText, playText, closeText;
  Ref<Image> gameImage;
  // The index of the game shown, which is its id less one.
  int id = 0;
};
