#include "world/screen_fitting.h"

#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "world/world_rule.h"

namespace {

using ScreenFitting = GameTest;

TEST_F(ScreenFitting, ATallScreenKeepsTheWidthAndAResizeKeepsTheZoom) {
  game.options.launch.screenSize = {1080, 2340};
  EnterCamp();
  Camera& camera = *Camera::main;
  const SceneObject& canvas = *camera.Object().Find("Canvas");
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 19.5f);
  EXPECT_EQ(canvas.size, Vec2(720, 1560));

  camera.SetOrthographicSize(19.5f / 2);
  Screen::Resize({900, 1280});
  game.Step();
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8);
  EXPECT_EQ(canvas.size, Vec2(900, 1280));
  EXPECT_NEAR(canvas.WorldRect().Size().x, camera.View().Size().x, 1e-3);
}

TEST_F(ScreenFitting, AViewOnAWideWindowIsNeverWiderThanTheMapNorCloserThanAsked) {
  game.options.launch.screenSize = {2560, 720};
  EnterCamp();
  Camera& camera = *Camera::main;
  EXPECT_NEAR(camera.View().Size().x, WorldRule::kGridSize, 1e-3);

  Screen::Resize({1280, 720});
  game.Step();
  game.Pinch(400, 100);
  EXPECT_NEAR(camera.View().Size().x, WorldRule::kGridSize, 1e-3);
  EXPECT_NEAR(camera.OrthographicSize(), 18, 1e-3);
  EXPECT_EQ(Vec2(camera.Object().Position()).x, WorldRule::kGridSize / 2);
}

TEST_F(ScreenFitting, TheLetterBoxesCoverWhatANotchHides) {
  EnterCamp();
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
  EXPECT_EQ(heights(), std::pair(80, 30));
}

}  // namespace
