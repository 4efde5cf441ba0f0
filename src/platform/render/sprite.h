// The baked pictures (docs/art.md). They live as long as the process, so a `const Sprite*` may be kept anywhere; null
// means no picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/math.h"

inline constexpr float kPixelsPerUnit = 64;

// An atlas page on disk, or a coverage map made at run time that is drawn as white.
struct Texture {
  std::string file;
  Vec2Int size;
  // Baked with room to be halved, for a zoomed-out camera.
  bool mipmapped = false;
  std::vector<std::uint8_t> coverage = {};
  // The rows of `coverage` that the graphics card has not seen yet.
  mutable int staleFrom = 0;
  mutable int staleTo = 0;
};

struct Sprite {
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };
  struct NamedPoint {
    std::string name;
    Vec2 position;
  };

  // The size it was drawn at, which is its native size in a widget.
  Vec2 Size() const { return box.Size(); }
  bool IsSliced() const { return border.left + border.top + border.right + border.bottom > 0; }
  // A point marked in the drawing, in world units from the pivot. Point logs a missing one as an error.
  std::optional<Vec2> FindPoint(std::string_view point) const;
  Vec2 Point(std::string_view point) const;

  std::string path;
  const Texture* texture = nullptr;
  // In pixels from the pivot, y up: the whole drawing, and the part of it that is not empty.
  Rect box;
  Rect ink;
  // Where the ink lies in the texture, with `min` at the ink's lower left; and its white silhouette, if baked.
  Rect uv;
  std::optional<Rect> maskUv;
  // For a part: its pivot, in world units from the pivot of the whole drawing.
  Vec2 offset;
  Border border;
  std::vector<NamedPoint> points;
};

namespace Sprites {

// Null when there is none. Load also logs that as an error.
const Sprite* Find(std::string_view path);
const Sprite* Load(std::string_view path);

}  // namespace Sprites
