#include "world/night_mask_controller.h"

#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/scene/callback.h"
#include "platform/scene/scene_object.h"
#include "platform/system/screen.h"

namespace {
// The opacity from which lamps shine at their brightest.
constexpr float kFullDark = 0.5f;
}  // namespace

NightMaskController::NightMaskController(Color tint) {
  color = tint;
  sorting = {SortingLayer::Night};
}

float NightMaskController::Darkness() { return instance_ ? Clamp01(instance_->color.a / kFullDark) : 0; }

void NightMaskController::OnBegin() {
  Apply();
  Screen::OnResize().Subscribe(this, Bind(this, &NightMaskController::Apply));
}

// As wide as two screens are high, and as high as the view before any zoom.
void NightMaskController::Apply() {
  const Vec2 screen = Screen::Size();
  const float scale = StandardScale * std::max(screen.y / screen.x, StandardRatio);
  Object().localScale = {scale, 0.5f * scale};
}

// The camera may zoom out until the view is as wide as the map, and the mask grows with it.
Rect NightMaskController::Drawn() const {
  const float zoomedOut = Camera::main ? Camera::main->View().Size().y / Object().localScale.y : 1;
  return Rect::Around({}, Vec2(std::max(zoomedOut, 1.0f)));
}

void NightMaskController::Draw(Painter& painter, const Rect&) { painter.Fill(Drawn(), color); }
