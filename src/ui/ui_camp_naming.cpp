/*
 * Starts the field with the present name; submitting settles the owed rename, stores the name and
 * unlocks the closing of the dialog.
 */
#include "ui/ui_camp_naming.h"

#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/widgets/input_field.h"
#include "ui/owed_rename.h"
#include "ui/ui_manager.h"

void UI_CampNaming::OnBegin() {
  constexpr int kKoreanLimit = 8;
  constexpr int kLimit = 16;
  inputField->text = PlayerData::campName;
  inputField->characterLimit = TextManager::instance().CurrentLanguage() == Language::Korean ? kKoreanLimit : kLimit;
}

void UI_CampNaming::OnClickSubmit() {
  // Keeps a second tap, made while the dialog closes, from settling and renaming again.
  if (IsClosing()) return;
  OwedRename::Settle();
  PlayerData::SetCampName(inputField->text);
  UIManager::instance->RefreshCampUI();
  PlayUISound(&SoundManager::sfx_UI_Common);
  // Must be set before closing, since DestroySelf does nothing while it is false.
  named_ = true;
  DestroyWithoutSound();
}

void UI_CampNaming::DestroySelf() {
  if (named_) UI_SaveMemoryPanel::DestroySelf();
}
