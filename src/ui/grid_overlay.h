// The lines between the map's cells, shown while a building is being placed. Its object lies at the world's origin.
#pragma once

#include "platform/render/painter.h"
#include "world/world_rule.h"

class GridOverlay final : public Renderer {
 public:
  Rect Bounds(const Rect&) const override { return {{0, 0}, Vec2(WorldRule::kGridSize)}; }

  void Draw(Painter& painter, const Rect&) override {
    constexpr float kHalfWidth = 0.025f;
    constexpr float kSide = WorldRule::kGridSize;
    for (int line = 0; line <= WorldRule::kGridSize; ++line) {
      const auto at = static_cast<float>(line);
      painter.Fill({{at - kHalfWidth, 0}, {at + kHalfWidth, kSide}}, color);
      painter.Fill({{0, at - kHalfWidth}, {kSide, at + kHalfWidth}}, color);
    }
  }
};
