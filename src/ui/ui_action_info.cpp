/*
 * Steps a gauge's fill once a second, up from a start value or down to empty, then shrinks the
 * object away. Both starts launch a routine that writes the same fill, so a gauge gets one of
 * them, once.
 */
#include "ui/ui_action_info.h"

#include "platform/routines/waits.h"
#include "platform/widgets/image.h"
#include "ui/pop.h"

void UI_ActionInfo::WorkStart(float time, float startTime) { StartRoutine(TimerRoutine(time, startTime)); }

void UI_ActionInfo::CounterStart(float time) { StartRoutine(ReverseTimerRoutine(time)); }

void UI_ActionInfo::SetColor(Color color) { gauge->color = color; }

Routine UI_ActionInfo::TimerRoutine(float time, float startTime) {
  float counted = startTime;
  // Counts before it tests: with time 3 and startTime 0 the gauge shows 1/3 at once, 2/3 a second
  // later, and is full after two seconds.
  while (++counted < time) {
    gauge->fillAmount = counted / time;
    co_await Seconds(1);
  }
  gauge->fillAmount = 1;
  co_await Pop::ShrinkAwayRoutine(&Object());
}

Routine UI_ActionInfo::ReverseTimerRoutine(float time) {
  float left = time;
  // Zero still passes the test and is held for a second: time 3 shows 2/3, 1/3 and 0, and
  // shrinking starts after three seconds.
  while (--left >= 0) {
    gauge->fillAmount = left / time;
    co_await Seconds(1);
  }
  gauge->fillAmount = 0;
  co_await Pop::ShrinkAwayRoutine(&Object());
}
