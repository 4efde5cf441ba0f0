// Many small pictures that nobody touches, drawn as one thing: tufts, lily pads, a row of the forest, falling snow.
// What moves is worked out from the clock as it is drawn, so nothing out of sight costs anything. It lives as long as
// its scene.
#pragma once

#include <vector>

#include "platform/render/painter.h"

struct Sprite;

enum class Motion {
  Still,
  // Rocks on the water.
  Bob,
  // Fades in and out as it drifts.
  Glint,
  // Sinks through the air and fades.
  Fall,
  // These two shine, and only in the dark: on the spot, and wandering about.
  Glow,
  Firefly,
};

struct Decal {
  const Sprite* sprite;
  Vec2 position;
  // A negative x mirrors it.
  Vec2 scale;
  Color tint;
  Motion motion;
  // From 0 to 1, so that no two move in step.
  float phase;
};

class DecalField final : public Renderer {
 public:
  // They are drawn in this order, at world positions.
  DecalField(std::vector<Decal> decals, Sorting place);

  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return bounds_; }

 private:
  std::vector<Decal> decals_;
  // The most that any of them covers around its position, and all of them together.
  Rect reach_{};
  Rect bounds_{};
  // Nothing moves, so what it painted can be painted again while the camera stays.
  bool still_ = false;
  KeptQuads kept_;
};
