// One frame as batches of textured quads, in pixels from the screen's upper left. Its buffers are reused.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/system/color.h"

enum class Blend : std::uint8_t { Alpha, Add };

struct Vertex {
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

struct BatchState {
  const Texture* texture = nullptr;
  Blend blend = Blend::Alpha;
  Rect clip;

  bool operator==(const BatchState&) const = default;
};

struct Batch {
  BatchState state;
  // Four to a quad, in order around it.
  std::vector<Vertex> vertices;
  // Rectangles that together cover all of its quads.
  std::vector<Rect> covered;
};

class DrawList {
 public:
  void Clear() { used_ = 0; }
  // Room for one quad that lies within `bounds`. It joins an earlier batch when nothing drawn since overlaps it.
  std::span<Vertex, 4> AddQuad(const BatchState& state, const Rect& bounds);
  // Quads made earlier, all of one state, with the bounds of each: the same as adding them one by one.
  void AddQuads(const BatchState& state, std::span<const Rect> bounds, std::span<const Vertex> vertices);
  std::span<const Batch> Batches() const { return {batches_.data(), used_}; }

  Color background;

 private:
  Batch& BatchFor(const BatchState& state, const Rect& bounds);

  std::vector<Batch> batches_;
  std::size_t used_ = 0;
};
