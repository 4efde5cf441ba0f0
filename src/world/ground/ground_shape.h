// One layer of the ground, such as the water or the paths: a flat colour inside rounded outlines, with a picture of
// its edge bent along them. It lives as long as its scene, on an object at the origin.
#pragma once

#include <array>
#include <string_view>

#include "platform/render/painter.h"
#include "world/ground/outline.h"

struct Sprite;

struct ShapeStyle {
  Color fill;
  // A band that repeats every 128 pixels from its pivot, with the outside at the top. Within 9 pixels of the pivot's
  // line it is opaque, which hides the steps of the fill. Without one the edge is plain.
  std::string_view edge = {};
  int smoothing = 3;
  // Moves the outline inward by this many cells.
  float inset = 0;
};

class GroundShape final : public Renderer {
 public:
  GroundShape(const std::function<bool(Vec2Int)>& inside, const ShapeStyle& style);

  void Draw(Painter& painter, const Rect&) override;
  Rect Bounds(const Rect&) const override { return kEverywhere; }

 private:
  struct EdgePiece {
    std::array<Vec2, 4> corners;
    Rect uv;
  };

  void AddEdge(const Outline& outline);

  const Sprite* edge_;
  Color edgeTint_;
  std::vector<Rect> rows_;
  std::vector<EdgePiece> pieces_;
  KeptQuads kept_;
};
