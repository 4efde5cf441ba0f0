/*
 * Runs a bubble from popping in to its destruction. The tap form holds a callback and waits for a
 * tap; the rest form refuses taps from the start and goes away when its fill routine is done. Both
 * enter through PopIn and bob to the clock that UIManager keeps. Once closing_ is set the end is
 * final: a later Init can neither pop the bubble in again nor make it answer taps.
 */
#include "ui/ui_event_bubble.h"

#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "platform/routines/waits.h"
#include "platform/widgets/image.h"
#include "ui/pop.h"
#include "ui/ui_manager.h"

void UI_EventBubble::Init(BubbleEvent onTap, const Sprite* icon) {
  eventFunction = std::move(onTap);
  iconRenderer->sprite = icon;
  PopIn();
}

void UI_EventBubble::Init(const Sprite* icon, float time) {
  preventDouble = true;
  iconRenderer->Object().SetActive(false);
  for (Image* image : {restResultImage, restResultGaugeImage}) {
    image->sprite = icon;
    image->Object().SetActive(true);
  }
  PopIn();
  StartRoutine(RestRoutine(time));
}

// A service initialises its bubble anew for every payment, also in the second after it was tapped.
void UI_EventBubble::PopIn() {
  if (closing_) return;
  Pop::In(Object());
  // Init may run many times on one bubble. A second bobbing routine would add its own step to the
  // position and double the speed.
  if (!bobbing_.IsRunning()) bobbing_ = StartRoutine(BobRoutine());
}

void UI_EventBubble::SetPriority(int priority) {
  // Priority 3, for example, gives the order -6.
  Object().Get<SortingGroup>()->sorting.order = kLowestOrder + priority;
}

void UI_EventBubble::OnPointerClick(const PointerEvent&) {
  if (preventDouble) return;
  // Taken out first because HideAndDestroy clears eventFunction. The action runs last, so if it
  // initialises this bubble again, closing_ already stops that.
  const BubbleEvent action = std::move(eventFunction);
  HideAndDestroy();
  if (action) action();
}

void UI_EventBubble::HideAndDestroy() {
  if (!closing_) SoundManager::instance->PlaySpatialFx(SoundManager::instance->sfx_UI_Common, Object().Position());
  ForceHideAndDestroy();
}

void UI_EventBubble::ForceHideAndDestroy() {
  if (closing_) return;
  // Setting preventDouble too blocks taps during the second in which the object still exists.
  closing_ = preventDouble = true;
  eventFunction = nullptr;
  Pop::Out(Object());
  Object().Destroy(1);
}

Routine UI_EventBubble::BobRoutine() {
  constexpr float kUnitsPerSecond = 0.2f;
  co_await Seconds(Pop::kSeconds);
  for (;;) {
    Object().localPosition.y += (UIManager::bubbleUp ? kUnitsPerSecond : -kUnitsPerSecond) * Time::kFixedDelta;
    co_await NextFixedStep();
  }
}

Routine UI_EventBubble::RestRoutine(float time) {
  // Begins at 2: a time of 4 shows 2/4 and 3/4 for a world-second each, then a full gauge. A time
  // of 2 or less is full at once.
  for (int second = 2; static_cast<float>(second) < time; ++second) {
    restResultGaugeImage->fillAmount = static_cast<float>(second) / time;
    co_await WaitForWorldTime(1);
  }
  restResultGaugeImage->fillAmount = 1;
  co_await Pop::ShrinkAwayRoutine(&Object());
}

// Item pictures ask for a larger scale than icons do, but here both come in one size, and neither may outgrow the
// bubble.
void UI_EventBubble::SetSpriteScale(float value) {
  constexpr float kLargestThatFits = 1.1f;
  iconRenderer->Object().SetScale(std::min(value, kLargestThatFits));
}
