// Turns the mouse wheel into two fingers that spread or close around the pointer over a few frames.
#pragma once

#include "platform/input/input.h"
#include "platform/input/pointer_handlers.h"
#include "platform/scene/ref.h"

class WheelPinch {
 public:
  void Turn(Vec2 centre, float notches);
  void Step();
  void End();
  bool IsActive() const { return !touches_.empty(); }
  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  void PlaceFingers();

  std::vector<Touch> touches_;
  Ref<ClickHandler> under_;
  Vec2 centre_;
  float spread_ = 0;
  float wantedSpread_ = 0;
};
