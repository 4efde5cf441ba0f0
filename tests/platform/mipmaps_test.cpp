/*
 * Builds small pictures in memory, passes their rows to Halvings and checks the sizes and pixels
 * of the levels that come back. Filled makes a picture of one colour and At reads a single pixel
 * out of it, both relying on four bytes a pixel with the rows joined without gaps.
 */
#include <gtest/gtest.h>

#include "platform/backend/mipmaps.h"

namespace {
using Pixel = std::array<std::uint8_t, 4>;

Picture Filled(Vec2Int size, Pixel pixel) {
  Picture picture{size, {}};
  for (int i = 0; i < size.x * size.y; ++i) picture.rgba.insert(picture.rgba.end(), pixel.begin(), pixel.end());
  return picture;
}

Pixel At(const Picture& picture, Vec2Int at) {
  const std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(at.y) * picture.size.x + at.x) * 4];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(Mipmaps, EachLevelHalvesTheOneBeforeDownToOnePixel) {
  // Sizes round down but stop at one: 5x3 gives 2x1, then 1x1, and the third level asked for is
  // 1x1 again.
  const std::vector<Picture> levels = Halvings(Filled({5, 3}, {10, 20, 30, 255}).Rows(), 3);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].size, Vec2Int(2, 1));
  EXPECT_EQ(levels[1].size, Vec2Int(1, 1));
  EXPECT_EQ(levels[2].size, Vec2Int(1, 1));
  EXPECT_EQ(At(levels[2], {0, 0}), (Pixel{10, 20, 30, 255}));
}

TEST(Mipmaps, ClearPixelsFadeAnEdgeWithoutDarkeningIt) {
  Picture picture = Filled({2, 2}, {0, 0, 0, 0});
  picture.rgba[0] = 200;
  picture.rgba[3] = 255;
  // Alpha averages to 255 / 4 = 63.75, rounded to 64. Colour is weighted by alpha, so red stays
  // 200 where a plain average would give 50.
  EXPECT_EQ(At(Halvings(picture.Rows(), 1)[0], {0, 0}), (Pixel{200, 0, 0, 64}));

  picture = Filled({2, 2}, {40, 80, 120, 0});
  EXPECT_EQ(At(Halvings(picture.Rows(), 1)[0], {0, 0}), (Pixel{40, 80, 120, 0})) << "all clear keeps its colour";
}

TEST(Mipmaps, RowsMayBeLongerThanThePicture) {
  Picture padded = Filled({4, 2}, {9, 9, 9, 9});
  for (int x = 0; x < 2; ++x) std::fill_n(&padded.rgba[x * 4], 4, std::uint8_t{255});
  for (int x = 0; x < 2; ++x) std::fill_n(&padded.rgba[(4 + x) * 4], 4, std::uint8_t{255});
  // 16 is the length of a row in bytes, four pixels, while the picture is two wide.
  const std::vector<Picture> levels = Halvings({{2, 2}, 16, padded.rgba.data()}, 1);
  EXPECT_EQ(levels[0].size, Vec2Int(1, 1));
  EXPECT_EQ(At(levels[0], {0, 0}), (Pixel{255, 255, 255, 255})) << "the padding is not read";
}
}  // namespace
