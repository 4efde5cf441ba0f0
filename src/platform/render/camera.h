// The orthographic camera, centred on its object. Each scene has one.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/system/color.h"

class Camera final : public SceneComponent {
 public:
  static inline Ref<Camera> main;

  void OnCreate() override;

  // Half the view's height in world units. Setting it keeps the canvases on the screen.
  float OrthographicSize() const { return size_; }
  void SetOrthographicSize(float size);

  Rect View() const;
  Affine WorldToScreenTransform() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenTransform().Point(world); }
  Vec2 ScreenToWorld(Vec2 screen) const;

  Color background = Colors::kBlack;

 private:
  void FitCanvases() const;

  float size_ = 16;
};
