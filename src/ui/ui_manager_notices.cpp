/*
 * Shows short messages in two ways: a framed notice that pops in and out, and a label that fades
 * in and out. Each has its own routine handle, so the two can overlap, while a new message of the
 * same kind restarts its own wait.
 */
#include <fmt/core.h>

#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "platform/routines/waits.h"
#include "platform/tween/tween.h"
#include "platform/widgets/text.h"
#include "ui/pop.h"
#include "ui/ui_manager.h"

namespace {

constexpr float kNoticeSeconds = 2;
constexpr float kBuffSeconds = 3;
constexpr float kBuffFadeSeconds = 1;

// A fade still running is killed first, or two tweens would pull the label's alpha different ways.
void FadeBuff(Text& label, float alpha) {
  Tween::Kill(label);
  Tween::Tint(label, Colors::kWhite.WithAlpha(alpha), kBuffFadeSeconds);
}

}  // namespace

void UIManager::Notice(NoticeCode code, std::string_view additionalMsg) {
  txt_Notice->text = TextManager::instance().GetNoticeMsg(static_cast<int>(code)).append(additionalMsg);
  noticeRoutine.Restart(*this, NoticeRoutine());
}

void UIManager::NoticeAbout(NoticeCode code, std::string_view name) { Notice(code, fmt::format(" ({})", name)); }

void UIManager::Refuse(NoticeCode code) {
  PlayUISound(&SoundManager::sfx_Warning);
  Notice(code);
}

Routine UIManager::NoticeRoutine() {
  Pop::Grow(*noticeFrame);
  co_await Seconds(kNoticeSeconds);
  Pop::Out(*noticeFrame);
}

void UIManager::BuffNotice() { buffNoticeRoutine.Restart(*this, BuffNoticeRoutine()); }

Routine UIManager::BuffNoticeRoutine() {
  FadeBuff(*txt_BuffNotice, 1);
  // The wait counts from the start of the fade-in: 1 of the 3 seconds goes to fading, about 2 to
  // full strength.
  co_await Seconds(kBuffSeconds);
  FadeBuff(*txt_BuffNotice, 0);
}
