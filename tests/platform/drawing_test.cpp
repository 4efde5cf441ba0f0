// What the screen shows, as the software renderer of the screenshots draws it.
#include <SDL_image.h>

#include <functional>
#include <memory>

#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/system/files.h"
#include "platform/widgets/image.h"
#include "support/empty_scene_test.h"

namespace {
using Drawing = EmptySceneTest;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The colour of a pixel of an RGBA32 picture, counted from the top left.
SDL_Color PixelAt(const SDL_Surface& image, Vec2Int pixel) {
  // Rows are pitch bytes apart, which can be more than width * 4. With a pitch of 400, pixel {2,
  // 1} starts at byte 408. The bounds are not checked, so the pixel must lie inside the picture.
  const Uint8* bytes = static_cast<const Uint8*>(image.pixels) + pixel.y * image.pitch + pixel.x * 4;
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// The small picture is the yardstick: at the same share of its width and height, the large one
// must have nearly the same colour. The tolerance leaves room for the different scaling.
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
  // PixelAt reads four bytes in the order red, green, blue, alpha, whatever format the loader
  // chose.
  const Surface image(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);

  const Vec2 centre = Vec2(image->w, image->h) / 2.0f;
  const auto pixelOf = [&centre](Vec2 middle, int size, Vec2 share) {
    // A share of 0.5 is the middle. For the large picture 1/8 gives -0.375 * 600, 225 pixels to
    // the left of it. The y is subtracted below because rows count downwards.
    const Vec2 point = middle + (share - 0.5f) * static_cast<float>(size);
    return Vec2Int(RoundToInt(centre.x + point.x), RoundToInt(centre.y - point.y));
  };
  // Without this, two blank areas would agree and the comparison would pass.
  ASSERT_GT(PixelAt(*image, pixelOf(large, kLarge, {0.5f, 0.5f})).r, 100) << "the glow shines at its middle";
  // Shares from 1/8 to 7/8 keep clear of the borders, where rounding could pick a pixel outside.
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

// The order of the walk is kept between frames, so every change to the scene's shape must reach the next frame.
TEST_F(Drawing, TheDrawOrderFollowsEveryChangeToTheScenesShape) {
  const auto addSprite = [](SceneObject& parent, std::string name, Vec2 at) -> SceneObject& {
    SceneObject& object = parent.AddChild(std::move(name), at);
    object.Add<SpriteRenderer>("Effect/Glow");
    return object;
  };
  SceneObject& world = SceneObject::Create("World");
  SceneObject& a = addSprite(world, "a", {0, 1});
  SceneObject& b = addSprite(world, "b", {0, 2});
  SceneObject& c = addSprite(b, "c", {1, 0});
  const auto drawn = [](DrawOrder& order) {
    std::vector<const Renderer*> renderers;
    // Gathers the renderers in drawing order. Their addresses are compared and not followed, so
    // they need to hold only for the current step.
    for (const DrawItem& item : order.Collect(DrawOrder::Purpose::Painting)) renderers.push_back(item.renderer);
    return renderers;
  };
  // The changes build on one another and run in this order. By the time a is destroyed c is its
  // child, so neither may be used in a later entry.
  const std::pair<std::string_view, std::function<void()>> changes[] = {
      {"a child is added", [&] { addSprite(a, "d", {}); }},
      {"an object moves to the back", [&] { b.MoveToBack(); }},
      {"an object moves to the front", [&] { b.MoveToFront(); }},
      {"an object changes parent", [&] { c.SetParent(&a); }},
      {"a renderer is added", [&] { b.Add<SpriteRenderer>("Effect/Glow"); }},
      {"a group is added", [&] { b.Add<SortingGroup>(Sorting{SortingLayer::Floor}); }},
      {"a renderer is removed", [&] { a.Get<SpriteRenderer>()->Remove(); }},
      {"an object hides", [&] { b.SetActive(false); }},
      {"an object is destroyed", [&] { a.Destroy(); }},
      {"the scene is emptied and filled again",
       [&] {
         // Unloading empties the scene, so a camera is created again before the new sprite.
         Scene::Current().Unload();
         SceneObject::Create("Camera").Add<Camera>();
         addSprite(SceneObject::Create("World"), "e", {});
       }},
  };
  DrawOrder kept;
  // Fills the kept order before the first change; otherwise that change would meet an empty one
  // and prove nothing.
  drawn(kept);
  for (const auto& [change, make] : changes) {
    make();
    game.Step();
    // Built from nothing after the change, it gives the right answer for the order that has lived
    // through all of them.
    DrawOrder fresh;
    EXPECT_EQ(drawn(kept), drawn(fresh)) << "after " << change;
  }
}

// Draws the same shape either through kept quads or afresh. The counter rises only when Paint
// really runs, which tells a reused drawing from a repeated one.
class KeptShape final : public Renderer {
 public:
  void Draw(Painter& painter, const Rect&) override {
    if (keep) {
      // The colour is passed along because Paint uses it: quads kept in one colour are of no use
      // in another.
      painter.DrawKept(kept_, color, [&painter, this] { Paint(painter); });
    } else {
      Paint(painter);
    }
  }

  bool keep = true;
  int paints = 0;

 private:
  void Paint(Painter& painter) {
    ++paints;
    painter.Fill({{-2, -1}, {2, 1}}, color);
    painter.DrawSprite(*Sprites::Load("Effect/Glow"), Affine{}, Colors::kWhite);
  }

  KeptQuads kept_;
};

TEST_F(Drawing, WhatIsKeptIsDrawnAsItWasUntilTheCameraOrItsColourChanges) {
  KeptShape& shape = SceneObject::Create("Shape").Add<KeptShape>();
  // Flattens the vertices into plain numbers, so that two frames can be compared exactly in place,
  // texture and colour.
  const auto frame = [this] {
    std::vector<float> numbers;
    for (const Batch& batch : game.GetEngine().BuildDrawList().Batches()) {
      for (const Vertex& vertex : batch.vertices) {
        numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y});
        numbers.insert(numbers.end(), vertex.color.begin(), vertex.color.end());
      }
    }
    return numbers;
  };
  const std::vector<float> first = frame();
  EXPECT_EQ(frame(), first);
  // Two frames, one painting: the second came from the kept quads.
  EXPECT_EQ(shape.paints, 1);
  shape.keep = false;
  EXPECT_EQ(frame(), first) << "kept, it looks as it does painted afresh";

  shape.keep = true;
  shape.color = Colors::kBlack;
  const std::vector<float> black = frame();
  EXPECT_NE(black, first);
  Camera::main->Object().localPosition.x += 1;
  EXPECT_NE(frame(), black);
  // The first frame, the one drawn without keeping, the black one and the one after the camera
  // moved make four. The repeated frame adds none.
  EXPECT_EQ(shape.paints, 4);
}

}  // namespace
