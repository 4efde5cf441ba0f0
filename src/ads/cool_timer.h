// Counts down to a moment on the wall clock. It lives with the reward row that shows it.
#pragma once

#include "platform/scene/event.h"
#include "platform/scene/scene_component.h"
#include "platform/system/date_time.h"

class CoolTimer final : public SceneComponent {
 public:
  void SetTimer(DateTime endTime);

  Event<CoolTimer*> OnEndCoolTime;
  // Every frame while it counts, with the whole seconds left.
  Event<TimeSpan> OnUpdateCoolTime;

 private:
  Routine RunTimer(DateTime endTime);

  RoutineHandle timer;
};
