/*
 * Gives a tapped control its look and effect: the pointer handlers keep the pressed state that
 * Modify draws from, and a click runs the handler, which flips a toggle.
 */
#include "platform/widgets/button.h"

void Button::Modify(DrawContext& context) const {
  constexpr float kSunkScale = 0.95f;
  constexpr Color kDimmed{0.6f, 0.6f, 0.6f, 1};
  if (!interactable) {
    context.tint = context.tint * kDimmed;
  } else if (pressed_ && sinksWhenPressed && context.painting) {
    // The shift holds the centre still while the rest shrinks towards it: for a centre at 100, 5 +
    // 0.95 * 100 = 100.
    context.transform = context.transform * Affine::Of(context.rect.Centre() * (1 - kSunkScale), 0, Vec2(kSunkScale));
  }
}

void Button::OnPointerClick(const PointerEvent&) {
  // The handler may replace itself, so a copy runs.
  if (interactable && onClick) ActionCallback{onClick}();
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (shownWhenOn) shownWhenOn->SetActive(on);
  if (shownWhenOff) shownWhenOff->SetActive(!on);
}

void Toggle::Flip() {
  // The state changes first, so a handler that asks IsOn gets the new one.
  SetOn(!on_);
  if (onChanged) onChanged(on_);
}
