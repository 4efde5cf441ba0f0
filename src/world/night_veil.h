// The dark over a camp: its colour, laid over the whole view at any zoom. The world clock tints it on the main camp;
// in the cave it never lifts. One for each camp scene.
#pragma once

#include "platform/render/renderer.h"

class NightVeil final : public Renderer {
 public:
  // Where what shines in the dark is drawn.
  static constexpr Sorting kLights{SortingLayer::Night, 1};

  explicit NightVeil(Color tint);

  // From 0 by day to 1 at night.
  static float Darkness();

  void OnCreate() override { instance_ = this; }
  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return kEverywhere; }

 private:
  static inline Ref<NightVeil> instance_;
};
