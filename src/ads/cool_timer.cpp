#include "ads/cool_timer.h"

#include "platform/routines/waits.h"

void CoolTimer::SetTimer(DateTime endTime) { timer.Restart(*this, RunTimer(endTime)); }

Routine CoolTimer::RunTimer(DateTime endTime) {
  for (DateTime now = DateTime::Now(); now < endTime; now = DateTime::Now()) {
    OnUpdateCoolTime.Raise(endTime - now);
    co_await NextFrame();
  }
  OnEndCoolTime.Raise(this);
}
