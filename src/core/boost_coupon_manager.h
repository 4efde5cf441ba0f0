// Counts down the four timed boosts. Each load of the save adds one to the scene's game manager.
#pragma once

#include "platform/scene/scene_component.h"

class BoostCouponManager final : public SceneComponent {
 public:
  // Starts the countdown and takes off the time the player was away.
  void Init();
  // Takes off the time away that the game has just measured. A later morning writes the clock again, after which that
  // time would not be measured any more.
  static void TakeOffTimeAway();

 private:
  Routine FlowBoostTime();
};
