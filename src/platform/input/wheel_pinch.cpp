/*
 * Plays a two-finger pinch from wheel notches. Turn places the fingers and sets the spread to aim
 * for, Step moves them nearer to it, and End lifts them and tells the handler found at the start.
 */
#include "platform/input/wheel_pinch.h"

#include "platform/input/pointer_router.h"

namespace {
constexpr float kStartSpread = 100;
constexpr float kZoomPerNotch = 1.12f;
constexpr float kShareCoveredPerFrame = 0.3f;
}  // namespace

void WheelPinch::Turn(Vec2 centre, float notches) {
  if (!IsActive()) {
    centre_ = centre;
    under_ = PointerRouter::HandlerAt<ClickHandler>(centre);
    spread_ = wantedSpread_ = kStartSpread;
    PlaceFingers();
  }
  // Notches multiply, so one up and one down cancel out. One notch from 100 wants 112, and the
  // first Step then reaches 103.6.
  wantedSpread_ = Clamp(wantedSpread_ * std::pow(kZoomPerNotch, notches), kStartSpread / 10, kStartSpread * 10);
}

void WheelPinch::Step() {
  if (!IsActive()) return;
  // Each step covers only a share of the gap and would never quite arrive, so within 0.2% counts
  // as there.
  if (std::abs(wantedSpread_ / spread_ - 1) < 0.002f) return End();
  spread_ = Lerp(spread_, wantedSpread_, kShareCoveredPerFrame);
  PlaceFingers();
}

void WheelPinch::End() {
  touches_.clear();
  if (under_) under_->OnWheelPinchEnd();
  under_ = nullptr;
}

void WheelPinch::PlaceFingers() { touches_ = {{-1, centre_ - Vec2(spread_, 0)}, {-2, centre_ + Vec2(spread_, 0)}}; }
