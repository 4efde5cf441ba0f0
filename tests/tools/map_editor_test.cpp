#include <filesystem>

#include "map_editor/editor_scene.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/system/assets.h"
#include "support/game_test.h"

namespace {
class MapEditor : public GameTest {
 protected:
  void SetUp() override {
    game.StartEmpty();
    BuildEditorScene(EditorTexts::MainCamp());
    game.Step();
  }

  void PressKey(char key) {
    Input::FeedKey(KeyOf(key), true);
    Input::FeedKey(KeyOf(key), false);
    game.Step();
  }

  void ClickAt(Vec2 point) {
    Camera::main->Object().SetPosition(point);
    game.Tap(Camera::main->WorldToScreen(point));
  }

  std::string Output() const { return game.options.launch.saveDir + "/obj.txt"; }
};

TEST_F(MapEditor, WhatIsPaintedOnTheGridIsSavedAndTheGameLoadsIt) {
  constexpr int kLineLength = 65;
  std::string expected = Assets::LoadText("obj");
  expected[38 * kLineLength + 22] = '8';
  PressKey('8');
  ClickAt({22.5f, 38.5f});
  ClickAt({-0.5f, 20.5f});
  ClickAt({20.5f, 64.5f});
  PressKey('p');
  ASSERT_EQ(Files::Read(Output()), expected);

  game.Kill();
  Assets::Override("maps/obj.txt", expected);
  EnterCamp();
  Play("expect wo22,38 == 8");
}

TEST_F(MapEditor, AFileThatCannotBeWrittenIsReported) {
  std::filesystem::create_directory(Output());
  EXPECT_THROW(PressKey('p'), PlayFailure);
}
}  // namespace
