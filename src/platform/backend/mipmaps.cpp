/*
 * Shrinks a picture by repeated halving, each level made from the one before and the first from
 * the caller's pixels. Every output pixel is taken from a two by two block, with colour weighted
 * by opacity and all divisions rounded to nearest.
 */
#include "platform/backend/mipmaps.h"

namespace {
constexpr int kChannels = 4;
constexpr int kAlpha = 3;
constexpr int kSamples = 4;

// An odd side loses its last row or column: 5 pixels become 2, read from columns 0 to 3.
Picture Halved(const PixelRows& from) {
  Picture to{glm::max(from.size / 2, Vec2Int(1)), {}};
  to.rgba.resize(static_cast<std::size_t>(to.size.x) * to.size.y * kChannels);
  // A side of one pixel is not halved.
  const auto at = [&from](int x, int y) {
    return from.rgba + static_cast<std::ptrdiff_t>(std::min(y, from.size.y - 1)) * from.pitch +
           static_cast<std::ptrdiff_t>(std::min(x, from.size.x - 1)) * kChannels;
  };
  std::uint8_t* out = to.rgba.data();
  for (int y = 0; y < to.size.y; ++y) {
    for (int x = 0; x < to.size.x; ++x, out += kChannels) {
      const std::uint8_t* samples[kSamples] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                               at(2 * x + 1, 2 * y + 1)};
      unsigned alpha = 0;
      for (const std::uint8_t* sample : samples) alpha += sample[kAlpha];
      out[kAlpha] = static_cast<std::uint8_t>((alpha + kSamples / 2) / kSamples);
      for (int channel = 0; channel < kAlpha; ++channel) {
        unsigned sum = 0;
        // Four clear pixels have no weight to divide by, so their colours are averaged plainly.
        if (alpha == 0) {
          for (const std::uint8_t* sample : samples) sum += sample[channel];
          out[channel] = static_cast<std::uint8_t>((sum + kSamples / 2) / kSamples);
          continue;
        }
        for (const std::uint8_t* sample : samples) sum += unsigned{sample[channel]} * sample[kAlpha];
        // One opaque pixel of 200 beside three clear ones gives (200 * 255 + 127) / 255 = 200,
        // with alpha 64.
        out[channel] = static_cast<std::uint8_t>((sum + alpha / 2) / alpha);
      }
    }
  }
  return to;
}
}  // namespace

std::vector<Picture> Halvings(const PixelRows& picture, int count) {
  std::vector<Picture> levels;
  // The count must not be negative, or the cast asks for an impossible size.
  levels.reserve(static_cast<std::size_t>(count));
  for (int level = 0; level < count; ++level) levels.push_back(Halved(level == 0 ? picture : levels.back().Rows()));
  return levels;
}
