/*
 * Shows a card and reports how its view ended. Play starts a routine that waits for `result_`,
 * which OnFrame sets when time runs out and OnClickSkip sets on a skip; whichever comes first
 * stands.
 */
#include "platform/services/stand_in_video.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/scene/object_template.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void StandInVideo::Play(std::function<void(ViewResult)> onEnd) {
  // The watcher has to outlive the scene that holds the card.
  static const Tracked watcher;
  SceneObject& card = Instantiate(kTemplate, &Camera::main->Object());
  Routines::Start(watcher, WatchRoutine(card.Get<StandInVideo>(), std::move(onEnd)));
}

Routine StandInVideo::WatchRoutine(Ref<StandInVideo> card, std::function<void(ViewResult)> onEnd) {
  co_await Until([card] { return !card || card->result_; });
  if (card) card->Object().Destroy();
  onEnd(card ? card->result_.value_or(ViewResult::Failed) : ViewResult::Failed);
}

void StandInVideo::OnCreate() {
  startedAt_ = Time::RealNow();
  Input::WithholdKeysWhile(*this);
  // Fills in the countdown and bar before the card's first frame.
  OnFrame();
}

void StandInVideo::OnFrame() {
  const double left = kSeconds - (Time::RealNow() - startedAt_) - Time::kTolerance;
  // With 1.5 seconds left the text is 2 and the bar is half full. The text stops at 1, even once
  // `left` is zero or below.
  countdown->text = std::to_string(std::max(1, static_cast<int>(std::ceil(left))));
  progress->fillAmount = Clamp01(static_cast<float>(1 - left / kSeconds));
  if (left <= 0 && !result_) result_ = ViewResult::Finished;
}

void StandInVideo::OnClickSkip() {
  if (!result_) result_ = ViewResult::Skipped;
}
