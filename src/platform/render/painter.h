// What a renderer draws with, during one call of its Draw. Coordinates are those of the renderer's object.
#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"

// How a sprite's colour meets the colour it is drawn with.
enum class Material : std::uint8_t {
  Tint,      // multiplied: white leaves it as it is, black gives a silhouette
  AddColor,  // added: black leaves it as it is, white gives a flash
  Glow,      // the tinted sprite is added to what lies behind it
};

// What a renderer painted, kept to be painted again while nothing it was painted from has changed.
class KeptQuads {
 private:
  friend class Painter;

  struct Run {
    BatchState state;
    std::size_t end;
  };

  bool valid = false;
  Affine toPixels;
  Rect clip;
  Color tint;
  Color color;
  std::vector<Run> runs;
  std::vector<Rect> bounds;
  std::vector<Vertex> vertices;
};

class Painter {
 public:
  Painter(DrawList& list, const Affine& worldToScreen);

  // Sorts and draws the whole scene.
  static void PaintScene(DrawOrder& order, DrawList& list);

  // The sprite's whole box stretched over `box`.
  void DrawSprite(const Sprite& sprite, const Rect& box, Color color, Material material = Material::Tint);
  // The sprite with its pivot at the placement's origin, 64 pixels to the unit.
  void DrawSprite(const Sprite& sprite, const Affine& placement, Color color, Material material = Material::Tint);
  // Only what lies within `crop`.
  void DrawCropped(const Sprite& sprite, const Rect& box, const Rect& crop, Color color);
  // Nine-slice: the corners keep their size, or shrink together when the box is too small for them.
  void DrawSliced(const Sprite& sprite, const Rect& box, Color color);
  void Fill(const Rect& box, Color color);
  void DrawLine(Vec2 from, Vec2 to, float width, Color color);
  void DrawQuad(const Texture& texture, const Rect& box, const Rect& uv, Color color, Blend blend = Blend::Alpha);
  // A picture bent over any four corners, the first being that of `uv.min` and the second the next along u.
  void DrawCorners(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
  // Large still things, such as the ground, that `paint` draws the same way given the same `color`: it runs when the
  // camera, the clip, the tint or `color` has changed since, and otherwise what it drew is drawn again as it was.
  void DrawKept(KeptQuads& kept, Color color, const std::function<void()>& paint);

  // From here on, coordinates are world positions.
  void UseWorldSpace() { toPixels_ = worldToPixels_; }
  // What is on the screen, in the current coordinates.
  Rect Visible() const { return toPixels_.Inverse().Bounds(clip_); }
  float PixelsPerUnit() const { return glm::length(toPixels_.yAxis); }

 private:
  void Begin(const DrawContext& context);
  void DrawInk(const Sprite& sprite, const Affine& toPixels, const Rect& ink, Color color, Material material);
  void Emit(const Texture& texture, const Affine& toPixels, const Rect& box, const Rect& uv, Color color, Blend blend);
  void EmitCorners(const BatchState& state, const std::array<Vec2, 4>& pixels, const Rect& uv, Color color);

  DrawList& list_;
  Affine worldToPixels_;
  Affine toPixels_;
  Rect clip_;
  Color tint_;
  KeptQuads* keeping_ = nullptr;
};
