/*
 * Fills the settings controls from the current state when the panel begins, and passes each change
 * straight on to the manager or store that keeps it. Nothing waits for the panel to close, so
 * there is no cancelling.
 */
#include "ui/ui_setting_panel.h"

#include "ads/more_game.h"
#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/storage/prefs_store.h"
#include "platform/widgets/dropdown.h"
#include "ui/ui_manager.h"
#include "ui/ui_text_mapping.h"

void UI_SettingPanel::OnBegin() {
  toggle_Bgm->SetOn(SoundManager::instance->BgmIsOn());
  toggle_Fx->SetOn(SoundManager::instance->FxIsOn());
  dropdown_Language->SetValue(static_cast<int>(TextManager::instance().CurrentLanguage()));
  SetDebug();
}

// Without a stored choice the switch counts as on. It is set even when hidden.
void UI_SettingPanel::SetDebug() {
  toggle_Debug->Object().SetActive(!GameManager::instance->DebugDisabled());
  toggle_Debug->SetOn(PrefsStore::GetInt(PrefKeys::kDebug, 1) == 1);
}

void UI_SettingPanel::OnValueChanged_Bgm(bool on) { SoundManager::instance->SetBgmIsOn(on); }

void UI_SettingPanel::OnValueChanged_Fx(bool on) { SoundManager::instance->SetFxIsOn(on); }

void UI_SettingPanel::OnValueChanged_Debug(bool on) {
  PrefsStore::SetInt(PrefKeys::kDebug, on ? 1 : 0);
  GameManager::instance->SetActiveDebugMode(on);
}

// The new table must be loaded before any label asks for its text, or the labels would repeat the
// old language. The panel's own labels and the main frame are refreshed separately.
void UI_SettingPanel::OnValueChanged_Language(int language) {
  TextManager::instance().LoadText(static_cast<Language>(language));
  RefreshMenuUI();
  UIManager::instance->RefreshMainFrameUI();
}

void UI_SettingPanel::RefreshMenuUI() {
  for (UITextMapping* label : txt_Menu) label->TextMapping();
}

void UI_SettingPanel::MoreGameBtnClick(int id) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  MoreGame::OpenURL(id);
}
