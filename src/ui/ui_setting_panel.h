// The settings: music, effects, language, the debug panel's switch and links to the maker's other games.
#pragma once

#include <vector>

#include "ui/ui_save_memory_panel.h"

class Dropdown;
class Toggle;
class UITextMapping;

class UI_SettingPanel final : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void SetDebug();
  void OnValueChanged_Bgm(bool on);
  void OnValueChanged_Fx(bool on);
  void OnValueChanged_Debug(bool on);
  void OnValueChanged_Language(int language);
  void RefreshMenuUI();
  void MoreGameBtnClick(int id);

  Ref<Toggle> toggle_Bgm, toggle_Fx, toggle_Debug;
  Ref<Dropdown> dropdown_Language;
  std::vector<Ref<UITextMapping>> txt_Menu;
};
