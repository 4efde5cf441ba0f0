// Counts down the four timed boosts. Each load of the save adds one to the scene's game manager.
#pragma once

#include "platform/scene/scene_component.h"

class BoostCouponManager final : public SceneComponent {
 public:
  // Starts the countdown and takes off the time the player was away.
  void Init();
  // The clock that measures the time away has been written; seconds counted down before it are no longer in it.
  static void OnClockSaved();
  // The seconds spent on the camps since the clock was written, which were no time away, also by an earlier launch.
  static int CountedSinceClockSaved();

 private:
  Routine FlowBoostTime();
};
