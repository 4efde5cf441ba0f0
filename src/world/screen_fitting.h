// Small components that fit the game to the screen's shape, and again whenever the window is resized. Each lives with
// the object it fits.
#pragma once

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"
#include "platform/system/screen.h"

// On the camera: a screen taller than the target keeps the view's width.
class FlexibleCameraResizer final : public SceneComponent {
 public:
  void OnCreate() override;
  // The camera's size on this screen before any zoom.
  float FittedSize() const;

  Vec2 TargetResolution{720, 1280};
  float StandardSize = 16;

 private:
  // Keeps the zoom that the player chose.
  void Refit();

  float applied_ = 0;
};

// On a canvas: it matches the width of a tall screen and the height of a wide one.
class FlexibleCanvasRescaler final : public SceneComponent {
 public:
  void OnCreate() override;
  void Apply();
};

// On a panel that covers the strip above or below the screen's safe area.
class SafeAreaReverse final : public SceneComponent {
 public:
  enum class LetterBoxPosition { Top, Bottom };

  void OnCreate() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  void Refresh();

  LetterBoxPosition Position = LetterBoxPosition::Top;
  bool ConformX = true;
  bool ConformY = true;
  bool Logging = false;

 private:
  void ApplySafeArea(Rect area);

  Rect LastSafeArea{};
  Vec2 LastScreenSize{};
  ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
};
