// The smaller copies of a picture that a zoomed-out camera samples. They are made on the decoding thread, so that the
// graphics driver need not make them while the game waits for its frame.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/system/math.h"

// Four bytes a pixel, red first, rows from the top.
struct PixelRows {
  Vec2Int size;
  int pitch;
  const std::uint8_t* rgba;
};

struct Picture {
  Vec2Int size;
  std::vector<std::uint8_t> rgba;

  PixelRows Rows() const { return {size, size.x * 4, rgba.data()}; }
};

// Each half the size of the one before, rounded down, as the graphics card expects. A pixel's colour is the average of
// the four below it weighed by how opaque they are, so that clear pixels do not darken the edges.
std::vector<Picture> Halvings(const PixelRows& picture, int count);
