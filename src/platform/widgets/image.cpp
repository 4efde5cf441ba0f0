/*
 * Draws a sprite or a plain rectangle in two steps: Fitted shapes the picture's rectangle, then
 * Filled cuts it to the share that shows.
 */
#include "platform/widgets/image.h"

#include "platform/scene/scene_object.h"

Rect Image::Fitted(const Rect& rect) const {
  if (fit == Fit::Stretch) return rect;
  const Vec2 ratio = rect.Size() / sprite->Size();
  // A 100 by 50 sprite in a 200 by 200 rectangle has the ratios 2 and 4: Contain gives 200 by 100,
  // Cover 400 by 200.
  return Rect::Around(rect.Centre(),
                      sprite->Size() * (fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)));
}

Rect Image::Filled(Rect rect) const {
  const int axis = fillFrom == FillFrom::Left ? 0 : 1;
  rect.max[axis] = Lerp(rect.min[axis], rect.max[axis], fillAmount);
  return rect;
}

void Image::Draw(Painter& painter, const Rect& rect) {
  // Written this way round, the test also turns away a NaN.
  if (!(fillAmount > 0)) return;
  if (!sprite) {
    if (solid_) painter.Fill(Filled(rect), color);
  } else if (sprite->IsSliced()) {
    painter.DrawSliced(*sprite, Filled(rect), color);
  } else if (fillAmount < 1) {
    painter.DrawCropped(*sprite, Fitted(rect), Filled(Fitted(rect)), color);
  } else {
    painter.DrawSprite(*sprite, Fitted(rect), color, material);
  }
}

void Image::SetNativeSize() {
  if (sprite) Object().size = sprite->Size();
}
