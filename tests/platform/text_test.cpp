#include <set>

#include "platform/text/strings.h"
#include "platform/text/text_layout.h"
#include "support/game_test.h"

namespace {
using Lettering = GameTest;

int LineCount(const TextLayout& layout) {
  std::set<float> baselines;
  for (const TextLayout::Glyph& glyph : layout.glyphs) baselines.insert(glyph.pen.y);
  return static_cast<int>(baselines.size());
}

TEST_F(Lettering, WrapsAndThenShrinksToFit) {
  struct Case {
    const char* text;
    Vec2 box;
    int lines;
    bool shrinks, fits;
  };
  for (const Case& c : {Case{"one two", {90, 200}, 2, false, true},
                        {"猫のキャンプ場へようこそ", {130, 200}, 3, false, true},
                        {"고양이 캠핑장", {150, 200}, 2, false, true},
                        {"Zeltplatzverwaltung", {200, 200}, 1, true, true},
                        {"one\ntwo\nthree", {200, 70}, 3, true, true},
                        {"Zeltplatzverwaltung", {90, 200}, 2, true, false}}) {
    SCOPED_TRACE(c.text);
    const TextLayout layout = LayOutText({.text = c.text, .box = c.box, .fontSize = 30, .minFontSize = 14});
    EXPECT_EQ(LineCount(layout), c.lines);
    EXPECT_EQ(layout.fontSize < 30, c.shrinks);
    EXPECT_EQ(layout.fits, c.fits);
    EXPECT_TRUE(layout.hasEveryGlyph);
  }
  EXPECT_FALSE(LayOutText({.text = "\U0001F408 \xff", .fontSize = 30}).hasEveryGlyph);
}

TEST_F(Lettering, AColourTagColoursOnlyWhatItEncloses) {
  const TextLayout layout = LayOutText({.text = "a<color=#ffff00ff>b</color><color=x>", .fontSize = 30});
  ASSERT_EQ(layout.glyphs.size(), 11);
  EXPECT_EQ(layout.glyphs[0].color, std::nullopt);
  EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xffff00));
  EXPECT_EQ(layout.glyphs[2].color, std::nullopt);
}

TEST_F(Lettering, APatternThatDoesNotFitIsShownAsItStandsAndLogged) {
  EXPECT_EQ(FormatText("{1} of {0:02}", 3, "{0}"), "{0} of 03");
  EXPECT_EQ(FormatText("{0} of {1}", 3), "{0} of {1}");
  EXPECT_EQ(FormatText("{0", 3), "{0");
  EXPECT_EQ(std::exchange(game.errors, {}).size(), 2);
}
}  // namespace
