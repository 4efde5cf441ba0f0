/*
 * Turns pages on a tap or a time-out, both through Tap, and closes through Close. currentMessage
 * is the next page to show, so 0 means none has been opened. "Hi$Bye" takes two taps to read and a
 * third to close.
 */
#include "ui/ui_text_bubble.h"

#include "core/sound_manager.h"
#include "platform/routines/waits.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"
#include "ui/pop.h"

void UI_TextBubble::Init(std::string_view msg, BubbleEvent onEnd) {
  endEvent = std::move(onEnd);
  eventMessage = Split(msg, '$');
  Pop::In(Object());
}

void UI_TextBubble::SetTimeOut(float timer) {
  hasTimeOut = true;
  timeOutValue = timer;
  timeOutRoutine.Restart(*this, TimeOutRoutine());
}

Routine UI_TextBubble::TimeOutRoutine() {
  co_await Seconds(timeOutValue);
  if (currentMessage == 0) {
    Close();
  } else {
    Tap();
  }
}

void UI_TextBubble::ForceDestroy() { Close(); }

void UI_TextBubble::Tap() {
  constexpr float kReadingPause = 0.5f;
  if (!interactable || closing_) return;
  interactable = false;
  SoundManager& sound = *SoundManager::instance;
  if (currentMessage >= eventMessage.size()) {
    sound.PlaySpatialFx(sound.sfx_UI_Negative, Object().Position());
    Close();
    return;
  }
  sound.PlaySpatialFx(sound.sfx_UI_Common, Object().Position());
  icon->SetActive(false);
  page->SetActive(true);
  text->text = eventMessage[currentMessage++];
  currentScale = kPageScale;
  Pop::In(Object(), currentScale);
  // Taps are ignored for half a second after each page, so a double tap can't skip one.
  After(kReadingPause, [this] { interactable = true; });
  if (hasTimeOut) timeOutRoutine.Restart(*this, TimeOutRoutine());
}

// endEvent comes last, with closing_ already set, so a ForceDestroy from inside it does nothing.
void UI_TextBubble::Close() {
  if (closing_) return;
  closing_ = true;
  timeOutRoutine.Stop();
  Pop::Out(Object(), currentScale);
  Object().Destroy(1);
  if (endEvent) endEvent();
}
