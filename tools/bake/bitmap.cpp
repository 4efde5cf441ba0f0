/*
 * Works on pixels held row by row in one vector. Ink, Crop and Mask leave the bitmap as it is and
 * give back a rectangle or a new bitmap, while Bleed and Paste change pixels in place. Mask relies
 * on Crop to even out odd sizes, and WritePng hands the vector to libpng as it stands.
 */
#include "bitmap.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace {
constexpr int kAlpha = 3;
}

PixelRect Bitmap::Ink() const {
  // The bounds start inside out, so the first inked pixel sets all four, and without ink right
  // stays 0. Right and bottom are exclusive: one inked pixel at x 5 of 10 gives left 4, right 7
  // and width 3.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[kAlpha] == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, width));
      bottom = std::max(bottom, std::min(y + 2, height));
    }
  }
  return right > left ? PixelRect{left, top, right - left, bottom - top} : PixelRect{};
}

Bitmap Bitmap::Crop(const PixelRect& rect) const {
  Bitmap piece(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) {
      piece.At(x, y) = At(std::clamp(rect.x + x, 0, width - 1), std::clamp(rect.y + y, 0, height - 1));
    }
  }
  return piece;
}

Bitmap Bitmap::Mask() const {
  Bitmap mask((width + 1) / 2, (height + 1) / 2);
  // An odd side is rounded up by repeating its last pixels: width 5 gives a mask of 3 and a crop
  // of 6.
  const Bitmap even = Crop({0, 0, mask.width * 2, mask.height * 2});
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      int sum = 0;
      for (int corner = 0; corner < 4; ++corner) sum += even.At(2 * x + corner % 2, 2 * y + corner / 2)[kAlpha];
      mask.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(sum / 4)};
    }
  }
  return mask;
}

void Bitmap::Bleed() {
  std::vector<bool> colored(pixels.size());
  std::vector<int> queue;
  for (int i = 0; i < width * height; ++i) {
    colored[i] = pixels[i][kAlpha] > 0;
    if (colored[i]) queue.push_back(i);
  }
  // Breadth first from the ink outwards, so the nearest ink arrives first. The queue grows during
  // the walk, hence the index instead of an iterator.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int from = queue[next];
    const int x = from % width;
    // Sideways steps need their own check, because one past a row's end would land in the
    // neighbouring row. Steps up and down leave the array instead, which the range check catches.
    for (const int to : {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
      if (to < 0 || to >= width * height || colored[to]) continue;
      colored[to] = true;
      // Copies the three colour channels and leaves alpha, so the pixel stays transparent.
      std::copy_n(pixels[from].begin(), kAlpha, pixels[to].begin());
      queue.push_back(to);
    }
  }
}

void Bitmap::Paste(const Bitmap& piece, int x, int y) {
  // Nothing is clipped here, so the piece has to fit at x, y.
  for (int row = 0; row < piece.height; ++row) std::copy_n(&piece.At(0, row), piece.width, &At(x, y + row));
}

void Bitmap::WritePng(const std::string& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(file + ": " + image.message);
  }
}
