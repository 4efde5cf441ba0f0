/*
 * Maps between world units and screen pixels around the camera's object, and refits the canvases
 * that are its direct children when the view size or the screen changes.
 */
#include "platform/render/camera.h"

#include "platform/system/screen.h"
#include "platform/widgets/canvas.h"

void Camera::OnCreate() {
  main = this;
  Screen::OnResize().Subscribe(this, [this] { FitCanvases(); });
}

void Camera::SetOrthographicSize(float size) {
  size_ = size;
  FitCanvases();
}

void Camera::FitCanvases() const {
  for (const auto& child : Object().Children()) {
    if (Canvas* canvas = child->Get<Canvas>()) canvas->Fit();
  }
}

// The factor is world units per pixel. At size 16 and a screen of 1000 by 640 it is 32 / 640 =
// 0.05, so the view is 50 by 32 units.
Rect Camera::View() const { return Rect::Around(Object().Position(), Screen::Size() * (2 * size_ / Screen::Size().y)); }

Affine Camera::WorldToScreenTransform() const {
  const float pixelsPerUnit = Screen::Size().y / (2 * size_);
  // The inverse of ScreenToWorld: the camera's position lands in the middle of the screen. A
  // change to one must be made in the other.
  return Affine::Of(Screen::Size() / 2.0f - Vec2(Object().Position()) * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  return Vec2(Object().Position()) + (screen - Screen::Size() / 2.0f) * (2 * size_ / Screen::Size().y);
}
