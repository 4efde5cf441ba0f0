/*
 * Checks how the camera, the canvas and the night mask follow the window's shape. A first window
 * size is set in the launch options before the camp is entered; later ones go through
 * Screen::Resize and need a step before they are read.
 */
#include "world/screen_fitting.h"

#include "core/time_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "world/night_mask_controller.h"
#include "world/world_rule.h"

namespace {

using ScreenFitting = GameTest;

TEST_F(ScreenFitting, ATallScreenKeepsTheWidthAndAResizeKeepsTheZoom) {
  game.options.launch.screenSize = {1080, 2340};
  EnterCamp();
  Camera& camera = *Camera::main;
  const SceneObject& canvas = *camera.Object().Find("Canvas");
  // The canvas stays 720 wide, so its height is 2340 / 1.5 = 1560. At 40 canvas units per cell,
  // half of that is 19.5 cells.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 19.5f);
  EXPECT_EQ(canvas.size, Vec2(720, 1560));

  camera.SetOrthographicSize(19.5f / 2);
  Screen::Resize({900, 1280});
  game.Step();
  // The full view of this window is 16, and the zoom of one half set before the resize still
  // applies.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8);
  EXPECT_EQ(canvas.size, Vec2(900, 1280));
  EXPECT_NEAR(canvas.WorldRect().Size().x, camera.View().Size().x, 1e-3);
}

TEST_F(ScreenFitting, AViewOnAWideWindowIsNeverWiderThanTheMapNorCloserThanAsked) {
  game.options.launch.screenSize = {2560, 720};
  EnterCamp();
  Camera& camera = *Camera::main;
  // At 16 cells of half height this window would show about 114 columns, so the map's 64 set the
  // limit.
  EXPECT_NEAR(camera.View().Size().x, WorldRule::kGridSize, 1e-3);

  Screen::Resize({1280, 720});
  game.Step();
  game.Pinch(400, 100);
  EXPECT_NEAR(camera.View().Size().x, WorldRule::kGridSize, 1e-3);
  // 64 columns at 16:9 are 36 rows, half of which is 18.
  EXPECT_NEAR(camera.OrthographicSize(), 18, 1e-3);
  EXPECT_EQ(Vec2(camera.Object().Position()).x, WorldRule::kGridSize / 2);
}

TEST_F(ScreenFitting, TheNightIsOneMaskThatGrowsWithTheScreen) {
  game.options.launch.screenSize = {1080, 2340};
  EnterCamp();
  const auto masks = Scene::FindAll<NightMaskController>();
  ASSERT_EQ(masks.size(), 1);
  const NightMaskController& mask = *masks[0];
  EXPECT_EQ(TimeManager::instance->nightOverlay.Get(), &mask);
  // Four and two times the 19.5 of the unzoomed view.
  EXPECT_LT(glm::distance(mask.Object().localScale, Vec2(78, 39)), 1e-3f);

  // However far the view is zoomed out, and on any window.
  const auto covers = [&mask] {
    const Rect dark = mask.Object().WorldTransform().Bounds(mask.Bounds(mask.Object().LocalRect()));
    const Rect view = Camera::main->View();
    // The view is shrunk by this much on each side, so that edges that coincide do not fail by
    // rounding.
    constexpr Vec2 kRoundingError{1e-3f};
    return dark.Contains(view.min + kRoundingError) && dark.Contains(view.max - kRoundingError);
  };
  EXPECT_TRUE(covers());
  game.Pinch(400, 100);
  EXPECT_TRUE(covers());
  for (const Vec2 window : {Vec2(720, 1280), Vec2(2560, 720), Vec2(1280, 720)}) {
    Screen::Resize(window);
    game.Step();
    game.Pinch(400, 100);
    EXPECT_TRUE(covers()) << window.x << "x" << window.y;
  }
  // The last window's unzoomed half height is 16, and the pinch out to 18 has not changed the
  // scale.
  EXPECT_LT(glm::distance(mask.Object().localScale, Vec2(64, 32)), 1e-3f);
}

TEST_F(ScreenFitting, TheLetterBoxesCoverWhatANotchHides) {
  EnterCamp();
  // The map is sorted by position, so the pair is the first and the last position's height. It
  // needs at least one strip in the scene.
  const auto heights = [] {
    std::map<SafeAreaReverse::LetterBoxPosition, int> found;
    for (const auto& strip : Scene::FindAll<SafeAreaReverse>()) {
      found[strip->Position] = RoundToInt(strip->Object().RectSize().y);
    }
    return std::pair(found.begin()->second, found.rbegin()->second);
  };
  EXPECT_EQ(heights(), std::pair(0, 0));
  Screen::SetSafeArea({{0, 30}, {720, 1200}});
  game.Step();
  // The window is 1280 high, so 80 are hidden above 1200 and 30 below.
  EXPECT_EQ(heights(), std::pair(80, 30));
}

}  // namespace
