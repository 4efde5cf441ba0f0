/*
 * Sizes the canvas in its own units and scales it to the camera's view.
 */
#include "platform/widgets/canvas.h"

#include "platform/render/camera.h"
#include "platform/system/screen.h"

float Canvas::PixelsPerUnit() {
  const Vec2 ratio = Screen::Size() / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
  const Vec2 ratio = Screen::Size() / referenceResolution;
  const float pixelsPerUnit =
      scaleMode == ScaleMode::Expand ? std::min(ratio.x, ratio.y) : Lerp(ratio.x, ratio.y, matchWidthOrHeight);
  // In the Expand mode, a 1080 by 2400 screen has ratios 1.5 and 1.875 to the default reference,
  // so the canvas is 720 by 1600 units.
  Object().size = Screen::Size() / pixelsPerUnit;
  // Needs a camera among the parents; twice its orthographic size is the height it sees.
  Object().SetScale(2 * Object().GetInParents<Camera>()->OrthographicSize() / Object().size.y);
}
