/*
 * Keeps a value within a range and shows it by the handle's anchor and the fill's share. Presses,
 * drags and new ranges all go through SetValue, which rounds, clamps, shows and reports.
 */
#include "platform/widgets/slider.h"

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = Object().WorldRect();
  // On a track from 0 to 120 with the range 0 to 10, a press at 30 gives 2.5, which rounds to 3
  // for whole numbers.
  if (track.Size().x > 0) SetValue(Lerp(min_, max_, (event.WorldPosition().x - track.min.x) / track.Size().x));
}

void Slider::SetValue(float value) {
  const float before = std::exchange(value_, Clamp(wholeNumbers ? std::round(value) : value, min_, max_));
  Show();
  if (value_ != before && onChanged) onChanged(value_);
}

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = std::max(min, max);
  SetValue(value_);
}

void Slider::Reset(float min, float max) {
  // SetValue compares with this, so a whole min counts as no change.
  value_ = min;
  SetRange(min, max);
}

Vec2 Slider::WorldPointOf(float value) const {
  const Rect track = Object().WorldRect();
  return {Lerp(track.min.x, track.max.x, ShareOf(value)), track.Centre().y};
}

void Slider::Show() {
  if (handle) handle->Anchor({ShareOf(value_), 0.5f});
  if (fill) fill->fillAmount = ShareOf(value_);
}
