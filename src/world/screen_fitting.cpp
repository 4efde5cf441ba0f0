/*
 * Adapts the camera, a canvas and a letterbox panel to the screen's proportions. The camera and
 * the canvas are fitted once at creation and then by their subscription to the resize event. The
 * panel instead compares the screen with its remembered state on every frame and does its work
 * only after a change.
 */
#include "world/screen_fitting.h"

#include "platform/render/camera.h"
#include "platform/scene/callback.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/widgets/canvas.h"

namespace {

float HeightOverWidth(Vec2 size) { return size.y / size.x; }

}  // namespace

void FlexibleCameraResizer::OnCreate() {
  applied_ = FittedSize();
  Object().Get<Camera>()->SetOrthographicSize(applied_);
  Screen::OnResize().Subscribe(this, Bind(this, &FlexibleCameraResizer::Refit));
}

float FlexibleCameraResizer::FittedSize() const {
  // Against the 720x1280 target (1.78), a 1080x2400 screen (2.22) gives 1.25 and a size of 20. A
  // wider screen gives a ratio below 1, which is raised to 1 and leaves 16.
  return std::max(HeightOverWidth(Screen::Size()) / HeightOverWidth(TargetResolution), 1.0f) * StandardSize;
}

void FlexibleCameraResizer::Refit() {
  // Scaling the current size, not replacing it, keeps the zoom: when the fitted size goes from 16
  // to 20, a view zoomed to 8 becomes 10. The factor needs the old applied_, so it is taken before
  // the update.
  const float factor = FittedSize() / applied_;
  applied_ = FittedSize();
  Camera& camera = *Object().Get<Camera>();
  camera.SetOrthographicSize(camera.OrthographicSize() * factor);
}

void FlexibleCanvasRescaler::OnCreate() {
  Apply();
  Screen::OnResize().Subscribe(this, Bind(this, &FlexibleCanvasRescaler::Apply));
}

void FlexibleCanvasRescaler::Apply() {
  Canvas& canvas = *Object().Get<Canvas>();
  const float screenRatio = HeightOverWidth(Screen::Size());
  const float standardRatio = HeightOverWidth(canvas.referenceResolution);
  if (screenRatio == standardRatio) {
    canvas.scaleMode = Canvas::ScaleMode::Expand;
  } else {
    canvas.scaleMode = Canvas::ScaleMode::MatchWidthOrHeight;
    canvas.matchWidthOrHeight = screenRatio > standardRatio ? 0 : 1;
  }
  canvas.Fit();
}

void SafeAreaReverse::Refresh() {
  const Rect area = Screen::SafeArea();
  if (area == LastSafeArea && Screen::Size() == LastScreenSize && Screen::Orientation() == LastOrientation) return;
  LastScreenSize = Screen::Size();
  LastOrientation = Screen::Orientation();
  ApplySafeArea(area);
}

void SafeAreaReverse::ApplySafeArea(Rect area) {
  // Remembered before the conform flags alter it, because Refresh compares it with the raw area.
  LastSafeArea = area;
  const Vec2 screen = Screen::Size();
  if (!ConformX) area = {{0, area.min.y}, {screen.x, area.max.y}};
  if (!ConformY) area = {{area.min.x, 0}, {area.max.x, screen.y}};

  SceneObject& panel = Object();
  // An empty screen would mean a division by zero, so the panel then keeps its earlier anchors.
  if (screen.x > 0 && screen.y > 0 && std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
    const Rect share{area.min / screen, area.max / screen};
    const bool top = Position == LetterBoxPosition::Top;
    // With a height of 2000 and a safe area from 100 to 1900, the top panel spans 0.95 to 1 and
    // the bottom one 0 to 0.05.
    panel.anchorMin = top ? Vec2(0, share.max.y) : Vec2(share.min.x, 0);
    panel.anchorMax = top ? Vec2(share.max.x, 1) : Vec2(1, share.min.y);
    panel.size = {};
    panel.localPosition = {};
  }
  if (Logging) {
    Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", panel.name,
              area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
  }
}
