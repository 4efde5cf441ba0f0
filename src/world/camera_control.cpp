#include "world/camera_control.h"

#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "platform/system/screen.h"
#include "world/world_rule.h"

namespace {
constexpr float kMapSize = WorldRule::kGridSize;
constexpr float kGlideSeconds = 1;
constexpr float kGlideSharePerFrame = 0.1f;
}  // namespace

void CameraControl::OnCreate() {
  instance = this;
  camera = Object().Get<Camera>();
  cameraZ = Object().Position().z;
  // A window can change its shape at any time, also while a menu holds the view.
  Screen::OnResize().Subscribe(this, [this] { Init(); });
}

void CameraControl::Init() {
  screenRatio = Screen::Size().x / Screen::Size().y;
  ApplySize(camera->OrthographicSize());
}

void CameraControl::SetOrthographicSize(float size) {
  if (!cameraLock) ApplySize(size);
}

void CameraControl::ApplySize(float size) {
  // A view wider than the map shows the map's whole width instead: on a wide window, zooming out stops there.
  if (2 * screenRatio * size > kMapSize) size = kMapSize / 2 / screenRatio;
  camera->SetOrthographicSize(size);
  const Vec2 halfView{screenRatio * size, size};
  bounds_ = {halfView, kMapSize - halfView};
  MoveTo(Object().Position());
}

void CameraControl::Translate(Vec3 amount) {
  if (cameraLock) return;
  lerpRoutine.Stop();
  MoveTo(Object().Position() + amount);
}

void CameraControl::SetPosition(Vec3 point) {
  if (!cameraLock) MoveTo(point);
}

void CameraControl::Lerp(Vec3 point) {
  if (!cameraLock) lerpRoutine.Restart(*this, LerpRoutine(Clamped(point)));
}

Routine CameraControl::LerpRoutine(Vec3 target) {
  for (float time = Time::Delta(); time <= kGlideSeconds; time += Time::Delta()) {
    MoveTo(::Lerp(Object().Position(), target, kGlideSharePerFrame));
    co_await NextFrame();
  }
  MoveTo(target);
}

Vec3 CameraControl::Clamped(Vec3 point) const {
  return {Clamp(point.x, bounds_.min.x, bounds_.max.x), Clamp(point.y, bounds_.min.y, bounds_.max.y), cameraZ};
}

void CameraControl::MoveTo(Vec3 point) {
  const Vec3 position = Clamped(point);
  Object().SetPosition(position);
  // The listener gets the depth of what stands at the middle of the view.
  if (audioListener) audioListener->localPosition = {0, 0, position.y - cameraZ};
}
