/*
 * Plays the intro in several languages and checks that a character, once typed, stays where it was
 * first drawn. The script clicks through the cartoon up to the dialogue; from then on each frame's
 * character positions are compared with those noted when they first appeared. A line that wrapped
 * or centred anew while being typed would show up as a move.
 */
#include <fmt/core.h>

#include "core/intro_manager.h"
#include "core/language.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "support/game_test.h"

namespace {

class Intro : public GameTest, public testing::WithParamInterface<Language> {};

// The characters that the player sees now, each at its point on the label.
std::vector<Vec2> ShownCharacters(const Text& label) {
  // The layout also holds glyphs that are not typed yet, so those from shownCharacters on are
  // skipped. Pen positions count from the upper left corner of the block, and adding that corner
  // reveals a shift of the whole block too.
  std::vector<Vec2> points;
  const Rect block = label.Block(label.Object().LocalRect());
  for (const TextLayout::Glyph& glyph : label.Layout().glyphs) {
    if (glyph.source < label.shownCharacters) points.push_back(Vec2{block.min.x, block.max.y} + glyph.pen);
  }
  return points;
}

TEST_P(Intro, TypesEachCharacterWhereItWillStand) {
  Play(fmt::format(R"(set language {}
                      start
                      press OnClickBg
                      wait 1.2
                      press OnClickCartoon
                      wait 1.2
                      press OnClickCartoon
                      wait 1.2
                      press OnClickCartoon
                      wait 1.2
                      press OnClickCartoon
                      wait 2)",
                   static_cast<int>(GetParam())));
  const Ref<Text> dialogue = Scene::FindAll<IntroManager>().front()->txt_Dialogue;
  std::string typed;
  // Where the characters of the line being typed were first drawn.
  std::vector<Vec2> placed;
  int moves = 0;
  std::size_t longest = 0;
  for (int frame = 0; frame < 60 * 14; ++frame) {
    game.Step();
    const std::string shown = dialogue->ShownText();
    // Text that does not continue the last one is a new line, whose characters have places of
    // their own.
    if (!shown.starts_with(typed)) placed.clear();
    typed = shown;
    const std::vector<Vec2> points = ShownCharacters(*dialogue);
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i == placed.size()) placed.push_back(points[i]);
      // Every move is counted, but only the first is described, to keep a failure readable.
      if (points[i] != placed[i] && moves++ == 0) ADD_FAILURE() << fmt::format("\"{}\" moved character {}", shown, i);
    }
    longest = std::max(longest, placed.size());
  }
  EXPECT_EQ(moves, 0);
  // Without this the test would also pass if nothing was ever typed.
  EXPECT_GT(longest, 20);
}

INSTANTIATE_TEST_SUITE_P(InEachWriting, Intro,
                         testing::Values(Language::English, Language::German, Language::Japanese, Language::Korean,
                                         Language::ChineseTraditional),
                         [](const testing::TestParamInfo<Language>& info) {
                           return std::string(LanguageName(info.param));
                         });

}  // namespace
