// Pixels with straight alpha, and what the baker does to them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Bitmap {
  using Pixel = std::array<std::uint8_t, 4>;

  Bitmap(int columns = 0, int rows = 0)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // What is not transparent, with one clear pixel around it where there is room. Empty for an empty bitmap.
  PixelRect Ink() const;
  // The rectangle may reach outside, where the edge repeats.
  Bitmap Crop(const PixelRect& rect) const;
  // The silhouette in white, at half the size.
  Bitmap Mask() const;
  // Gives transparent pixels the colour of the nearest ink, so that filtering does not darken the edges.
  void Bleed();
  void Paste(const Bitmap& piece, int x, int y);
  void WritePng(const std::string& file) const;

  int width;
  int height;
  std::vector<Pixel> pixels;
};
