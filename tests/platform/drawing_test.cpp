// What the screen shows, as the software renderer of the screenshots draws it.
#include <SDL_image.h>

#include <memory>

#include "platform/system/files.h"
#include "platform/widgets/image.h"
#include "support/empty_scene_test.h"

namespace {
using Drawing = EmptySceneTest;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The colour of a pixel of an RGBA32 picture, counted from the top left.
SDL_Color PixelAt(const SDL_Surface& image, Vec2Int pixel) {
  const Uint8* bytes = static_cast<const Uint8*>(image.pixels) + pixel.y * image.pitch + pixel.x * 4;
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

TEST_F(Drawing, ALargeTintedPictureShowsWhatASmallOneShows) {
  constexpr int kSmall = 100;
  constexpr int kLarge = 600;
  constexpr int kTolerance = 24;
  // Canvas units are pixels on the test's screen. From its centre, y up.
  const Vec2 small{-250, 450};
  const Vec2 large{0, -150};
  for (const auto& [at, size] : {std::pair{small, kSmall}, {large, kLarge}}) {
    Image& glow = canvas->AddChild("Glow", at, Vec2(size)).Add<Image>("Effect/Glow");
    glow.fit = Image::Fit::Stretch;
    glow.color = {1, 0.7f, 0.4f, 0.8f};
  }
  game.Step();
  const TemporaryFolder folder;
  const std::string file = folder.Path() + "/glow.png";
  game.Shot(file);
  const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
  ASSERT_TRUE(loaded) << IMG_GetError();
  const Surface image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);

  const Vec2 centre = Vec2(image->w, image->h) / 2.0f;
  const auto pixelOf = [&centre](Vec2 middle, int size, Vec2 share) {
    const Vec2 point = middle + (share - 0.5f) * static_cast<float>(size);
    return Vec2Int(RoundToInt(centre.x + point.x), RoundToInt(centre.y - point.y));
  };
  ASSERT_GT(PixelAt(*image, pixelOf(large, kLarge, {0.5f, 0.5f})).r, 100) << "the glow shines at its middle";
  for (int y = 1; y < 8; ++y) {
    for (int x = 1; x < 8; ++x) {
      const Vec2 share = Vec2(x, y) / 8.0f;
      const SDL_Color want = PixelAt(*image, pixelOf(small, kSmall, share));
      const SDL_Color got = PixelAt(*image, pixelOf(large, kLarge, share));
      EXPECT_NEAR(got.r, want.r, kTolerance) << share.x << ", " << share.y;
      EXPECT_NEAR(got.g, want.g, kTolerance) << share.x << ", " << share.y;
      EXPECT_NEAR(got.b, want.b, kTolerance) << share.x << ", " << share.y;
    }
  }
}

}  // namespace
