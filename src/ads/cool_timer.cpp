#include "ads/cool_timer.h"

#include "platform/routines/waits.h"

void CoolTimer::SetTimer(DateTime endTime) { timer.Restart(*this, RunTimer(endTime)); }

// The wall clock reads whole seconds, and the second that it reads has already begun: what is left is less than the
// difference by part of a second, so the whole seconds left are one fewer. A minute's rest thus reads 00:59 at once,
// and 00:00 in its last second.
Routine CoolTimer::RunTimer(DateTime endTime) {
  for (DateTime now = DateTime::Now(); now < endTime; now = DateTime::Now()) {
    OnUpdateCoolTime.Raise({(endTime - now).totalSeconds - 1});
    co_await NextFrame();
  }
  OnEndCoolTime.Raise(this);
}
