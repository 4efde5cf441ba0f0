// The dark over a camp: a mask in its colour, which the world clock tints on the main camp and which never lifts in the
// cave. It hangs from the camera and grows with the screen's height. One for each camp scene.
#pragma once

#include "platform/render/renderer.h"

class NightMaskController final : public Renderer {
 public:
  // Where what shines in the dark is drawn.
  static constexpr Sorting kLights{SortingLayer::Night, 1};

  explicit NightMaskController(Color tint);

  // From 0 by day to 1 at night.
  static float Darkness();

  void OnCreate() override { instance_ = this; }
  void OnBegin() override;
  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return Drawn(); }

  float StandardScale = 36;
  float StandardRatio = 1.7777778f;

 private:
  void Apply();
  // The mask, in its own units.
  Rect Drawn() const;

  static inline Ref<NightMaskController> instance_;
};
