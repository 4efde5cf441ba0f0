#include "ui/ui_are_you_sure_panel.h"

#include "core/sound_manager.h"
#include "platform/widgets/text.h"

void UI_AreYouSurePanel::Init(ActionCallback yes, ActionCallback no, std::string question, int fontSize) {
  yesCallback = std::move(yes);
  noCallback = std::move(no);
  text->text = std::move(question);
  text->fontSize = static_cast<float>(fontSize);
}

void UI_AreYouSurePanel::SetPrice(int price) {
  priceObject->SetActive(true);
  priceText->text = std::to_string(price);
}

void UI_AreYouSurePanel::OnClickYes() { Answer(yesCallback, SoundManager::instance->sfx_UI_Common); }

void UI_AreYouSurePanel::OnClickNo() { Answer(noCallback, SoundManager::instance->sfx_UI_Negative); }

// The answer is a copy, since it may give the panel other callbacks while it runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void UI_AreYouSurePanel::Answer(ActionCallback callback, const AudioClip* sound) {
  // A finger that was already down when the dialog began to close still gets its click.
  if (IsClosing()) return;
  dismissCallback = nullptr;
  if (callback) callback();
  SoundManager::instance->PlayUIFx(sound);
  DestroyWithoutSound();
}

void UI_AreYouSurePanel::OnClose() {
  if (dismissCallback) dismissCallback();
}
