/*
 * Drives the map editor with fed keys and taps and compares what it writes with the text it was
 * given. The fixture builds the editor in an empty scene from whatever Texts() returns, so a
 * derived fixture can supply another map. The output goes to the test's save folder, and the first
 * test hands it on to the real game.
 */
#include <filesystem>

#include "map_editor/editor_scene.h"
#include "map_editor/map_tools.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/scene.h"
#include "platform/system/assets.h"
#include "support/game_test.h"

namespace {
class MapEditor : public GameTest {
 protected:
  void SetUp() override {
    game.StartEmpty();
    BuildEditorScene(Texts());
    game.Step();
  }
  virtual EditorTexts Texts() { return EditorTexts::MainCamp(); }

  void PressKey(Key key) {
    // Both edges arrive before the one frame, so a key pressed and released within it must still
    // count.
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    game.Step();
  }
  void PressKey(char key) { PressKey(KeyOf(key)); }

  void ClickAt(Vec2 point) {
    // The camera goes over the point first, so the tap is on the screen wherever on the map the
    // point lies.
    Camera::main->Object().SetPosition(point);
    game.Tap(Camera::main->WorldToScreen(point));
  }

  std::string Output() const { return game.options.launch.saveDir + "/obj.txt"; }
};

TEST_F(MapEditor, WhatIsPaintedOnTheGridIsSavedAndTheGameLoadsIt) {
  constexpr int kLineLength = 65;
  std::string expected = Assets::LoadText("obj");
  // Rows follow each other without padding, so cell 22 of row 38 is at 38 * 65 + 22 = 2492.
  expected[38 * kLineLength + 22] = '8';
  PressKey('8');
  ClickAt({22.5f, 38.5f});
  // This click is left of the grid and the next one above it. Neither may change a character.
  ClickAt({-0.5f, 20.5f});
  ClickAt({20.5f, 64.5f});
  PressKey('p');
  ASSERT_EQ(Files::Read(Output()), expected);

  game.Kill();
  Assets::Override("maps/obj.txt", expected);
  EnterCamp();
  Play("expect wo22,38 == 8");
}

TEST_F(MapEditor, TheTypistEndsARowOnceItIsFullAndTheGridLinesSnake) {
  PressKey(Key::Tab);
  // Thirteen presses fill 65 characters, so each types five, while the keypad key types one.
  for (int group = 0; group < 13; ++group) PressKey('1');
  PressKey(Key::Keypad2);
  const makewld& typist = *Scene::FindAll<makewld>().at(0);
  EXPECT_EQ(typist.wld, std::string(65, '1') + "\n2");
  EXPECT_EQ(Vec2(typist.pivot->Position()), Vec2(1.5f, 1.5f));

  PressKey('a');
  const std::vector<Vec3>& points = Scene::FindAll<BuildGrid>().at(0)->Object().Get<LineRenderer>()->points;
  // Two points for each of 128 lines. The third is at the top of the second line, because the path
  // goes on from where the first line ended.
  ASSERT_EQ(points.size(), 256u);
  EXPECT_EQ(points[2], Vec3(1, 64, 0));
  EXPECT_EQ(points[255], Vec3(0, 63, 0));
}

// The game reads every character up to "0" as a cell where nothing stands, and so does the editor.
class MapEditorOnADottedText : public MapEditor {
 protected:
  EditorTexts Texts() override {
    const std::string shipped = Assets::LoadText("obj");
    std::string dotted = shipped;
    const std::size_t dot = dotted.find('0');
    // Once the first zero is a dot, the same search from that place finds the next one.
    dotted[dot] = '.';
    dotted[dotted.find('0', dot)] = ' ';
    EditorTexts texts = EditorTexts::MainCamp();
    texts.objectFile = game.options.launch.saveDir + "/dotted.txt";
    EXPECT_TRUE(Files::Write(texts.objectFile, dotted));
    return texts;
  }
};

TEST_F(MapEditorOnADottedText, ReadsADotOrASpaceAsNothingPlaced) {
  PressKey('p');
  EXPECT_EQ(Files::Read(Output()), Assets::LoadText("obj"));
}

TEST_F(MapEditor, AFileThatCannotBeWrittenIsReported) {
  // A directory in the file's place makes the write fail whatever rights the user has.
  std::filesystem::create_directory(Output());
  EXPECT_THROW(PressKey('p'), PlayFailure);
}
}  // namespace
