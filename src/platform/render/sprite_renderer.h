// A sprite in the world: its pivot at the object's position, 64 pixels to the cell.
#pragma once

#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

// Draws one sprite about the object's origin, mirrored when `flipX` is set, and nothing when
// `sprite` is null. Bounds applies the same flip and scale to the ink as Draw does, so that
// culling and touches match the picture: ink from 0 to 64 pixels covers 0 to 1, or -1 to 0 when
// flipped.
class SpriteRenderer final : public Renderer {
 public:
  explicit SpriteRenderer(const Sprite* picture = nullptr, Sorting place = {}) : sprite(picture) { sorting = place; }
  explicit SpriteRenderer(std::string_view path, Sorting place = {}) : SpriteRenderer(Sprites::Load(path), place) {}

  void Draw(Painter& painter, const Rect&) override {
    if (sprite) painter.DrawSprite(*sprite, Affine{.xAxis = {flipX ? -1 : 1, 0}}, color, material);
  }

  void Prefetch() const override {
    if (sprite) __builtin_prefetch(&sprite->ink);
  }

  Rect Bounds(const Rect&) const override {
    if (!sprite) return {};
    return Affine::Of({}, 0, Vec2(flipX ? -1 : 1, 1) / kPixelsPerUnit).Bounds(sprite->ink);
  }

  const Sprite* sprite;
  Material material = Material::Tint;
  bool flipX = false;
};
