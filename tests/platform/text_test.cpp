/*
 * Checks text from the string to the drawn letters: wrapping, shrinking, phrase breaks, soft
 * hyphens, colour tags, patterns, the glyph atlas and the grouping of digits. Layout tests call
 * LayOutText directly and rebuild the lines from the glyphs' baselines. The atlas test goes
 * further and counts the quads in the engine's draw list.
 */
#include <set>

#include "content/templates/kit/basics.h"
#include "platform/render/draw_list.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/text_layout.h"
#include "platform/widgets/text.h"
#include "support/empty_scene_test.h"

namespace {
using Lettering = GameTest;

// Glyphs of one line share exactly the same baseline, so the distinct values are the lines. A line
// without glyphs is not counted.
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
  // Text wraps between words at full size first. A word wider than its box shrinks instead, as do
  // three lines too tall for theirs. In the last case even the smallest size is too wide, so the
  // word is broken over two lines and fits is false.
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

std::vector<std::u32string> Lines(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  // An empty optional differs from every number, so the first glyph opens a line even at baseline
  // 0 and back() never meets an empty list.
  std::optional<float> baseline;
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.pen.y != baseline) lines.emplace_back();
    baseline = glyph.pen.y;
    lines.back() += glyph.character;
  }
  return lines;
}

// The space at the end of a wrapped line is not among its glyphs, while the Korean pieces carry
// theirs, so both sides are compared without it.
std::u32string WithoutTrailingSpaces(std::u32string text) {
  while (text.ends_with(U' ')) text.pop_back();
  return text;
}

// Whether every line holds whole pieces of the text, a piece being what stands between two "|".
bool HoldsWholePieces(const std::vector<std::u32string>& lines, std::u32string_view pieces) {
  std::size_t next = 0;
  for (const std::u32string& line : lines) {
    std::u32string taken;
    // Pieces are added until they equal the line. With pieces "ab|cd" and a line "abc", "ab" is
    // too short and "abcd" too long, so the break fell inside a piece and the answer is false.
    while (WithoutTrailingSpaces(taken) != line) {
      if (next > pieces.size() || WithoutTrailingSpaces(taken).size() > line.size()) return false;
      const std::size_t end = std::min(pieces.find(U'|', next), pieces.size());
      taken += pieces.substr(next, end - next);
      // After the last piece this is one past the size. The check above then stops before substr,
      // which would throw, and the final return can tell that no text was lost.
      next = end + 1;
    }
  }
  return next > pieces.size();
}

TEST_F(Lettering, EastAsianLinesKeepPhrasesAndWordsWholeAndStartWithACharacterThatMayStartOne) {
  // Small kana, the long vowel mark, closing brackets and closing punctuation belong to the
  // character before them.
  constexpr std::u32string_view kMayNotStartALine =
      U"ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ、。，．！？）」』：；";
  constexpr float kEm = 30;
  struct Case {
    Writing writing;
    // "|" parts the phrases, or the words, that a reader keeps on one line.
    std::u32string_view pieces;
    // Width of the box in multiples of the font size: 6 gives 180 at size 30.
    float ems;
    bool shrinks = false;
  };
  // The single word ニンジンジュース has eight characters of about one em each. It needs some 240 where
  // five ems give 150, so it has to shrink rather than break.
  const Case kCases[] = {
      {Writing::Japanese, U"評判|800が|必要", 6},
      {Writing::Japanese, U"旅の|間は|仲間が|おもてなし。|こちらが|売り上げです！", 7.5},
      {Writing::Japanese, U"極めました！|もう|学ぶ|ことは|ありません。", 7.5},
      {Writing::Japanese, U"食べものが|ありません。|ベリーを|つむか|料理しよう！", 6.5},
      {Writing::Japanese, U"いっぱい|出たね！|指でなぞって|拾ってね。", 6.5},
      {Writing::Japanese, U"めずらしい|お客さんが|来やすくなります。", 9.5},
      {Writing::Japanese, U"セーブデータが|壊れていた|ため、|最後の|正常な|コピーから|再開します。", 8},
      {Writing::Japanese, U"ニンジンジュース", 5, true},
      {Writing::SimplifiedChinese, U"需|要|声|望|800|才|能|研|究。", 5},
      {Writing::TraditionalChinese, U"「我|們|的|營|地」|需|要|聲|望|800。", 4.5},
      {Writing::Korean, U"여행하는 |동안 |친구들이 |손님을 |맞았어요.", 6},
  };
  for (const Case& c : kCases) {
    std::u32string text(c.pieces);
    // The layout gets the text without the marks and has to find the phrases by itself.
    std::erase(text, U'|');
    SCOPED_TRACE(EncodeUtf8(text));
    const TextLayout layout = LayOutText({.text = EncodeUtf8(text),
                                          .box = {c.ems * kEm, 400},
                                          .fontSize = kEm,
                                          .minFontSize = 14,
                                          .writing = c.writing});
    const std::vector<std::u32string> lines = Lines(layout);
    EXPECT_TRUE(HoldsWholePieces(lines, c.pieces)) << fmt::format("{} lines", lines.size());
    // front() is safe to call because Lines adds a glyph to each line as soon as it opens it.
    for (const std::u32string& line : lines) EXPECT_EQ(kMayNotStartALine.find(line.front()), std::u32string::npos);
    EXPECT_EQ(layout.fontSize < kEm, c.shrinks);
    EXPECT_TRUE(layout.fits);
  }
}

TEST_F(Lettering, ASoftHyphenShowsOnlyWhereItPartsAWord) {
  const std::string word = "Sonnenblumen\u00adkerne";
  const TextLayout whole = LayOutText({.text = word, .fontSize = 30});
  EXPECT_EQ(Lines(whole), std::vector<std::u32string>{U"Sonnenblumenkerne"});
  // Nine tenths of the full width is too narrow for the word but wide enough for its first part
  // with a hyphen. The break therefore comes before any shrinking.
  const TextLayout parted = LayOutText({.text = word, .box = {whole.size.x * 0.9f, 200}, .fontSize = 30});
  EXPECT_EQ(Lines(parted), (std::vector<std::u32string>{U"Sonnenblumen-", U"kerne"}));
  EXPECT_EQ(parted.fontSize, 30);
  EXPECT_TRUE(parted.fits && parted.hasEveryGlyph);
}

TEST_F(Lettering, AColourTagColoursOnlyWhatItEncloses) {
  const TextLayout layout = LayOutText({.text = "a<color=#ffff00ff>b</color><color=x>", .fontSize = 30});
  // Two letters and the nine characters of the last tag, which has no valid colour and is shown as
  // typed.
  ASSERT_EQ(layout.glyphs.size(), 11);
  EXPECT_EQ(layout.glyphs[0].color, std::nullopt);
  EXPECT_EQ(layout.glyphs[1].color, Color::Hex(0xffff00));
  EXPECT_EQ(layout.glyphs[2].color, std::nullopt);
}

TEST_F(Lettering, APatternThatDoesNotFitIsShownAsItStandsAndLogged) {
  // Arguments are put in once: the "{0}" that arrives as a value is not filled again.
  EXPECT_EQ(FormatText("{1} of {0:02}", 3, "{0}"), "{0} of 03");
  EXPECT_EQ(FormatText("{0} of {1}", 3), "{0} of {1}");
  EXPECT_EQ(FormatText("{0", 3), "{0");
  // One error for each of the two patterns that can't be filled, and none for the good one.
  EXPECT_EQ(std::exchange(game.errors, {}).size(), 2);
}

using Glyphs = EmptySceneTest;

std::size_t LetterQuads(const DrawList& list) {
  std::size_t quads = 0;
  for (const Batch& batch : list.Batches()) {
    // A letter is drawn as four vertices. Batches with another texture hold no letters.
    if (batch.state.texture == &GlyphAtlas::Shared().GetTexture()) quads += batch.vertices.size() / 4;
  }
  return quads;
}

// Each page of large letters takes most of the atlas, so the second one does not fit beside the first.
TEST_F(Glyphs, AFrameThatFillsTheAtlasStillShowsEveryLetter) {
  constexpr std::string_view kPages[] = {"一二三四五六七八九十百千万円年月日時分春夏秋冬東西南北山川海",
                                         "雪風花草木林森石土金銀銅鉄竹米麦茶酒肉魚鳥犬猫馬牛羊豚虫貝皿"};
  Text& first = kit::Label(*canvas, std::string(kPages[0]), {}, {700, 1200}, 90);
  game.Step();
  const std::size_t letters = LetterQuads(game.GetEngine().BuildDrawList());
  EXPECT_GE(letters, DecodeUtf8(kPages[0]).size());
  // The first page is hidden but its glyphs may still take up the atlas when the second one asks
  // for room.
  first.Object().SetActive(false);
  kit::Label(*canvas, std::string(kPages[1]), {}, {700, 1200}, 90);
  game.Step();
  // Both pages have thirty characters and share none, so an equal count means that no letter of
  // the second was dropped.
  EXPECT_EQ(LetterQuads(game.GetEngine().BuildDrawList()), letters);
}

TEST(Numbers, AreGroupedAsTheLocaleWritesThem) {
  struct Case {
    int value;
    std::string_view locale;
    std::string_view grouped;
  };
  // The region can overrule the language, as for Portugal and Switzerland. "dea" merely begins
  // like "de" and must not match it. The lowest int is written as a difference because its digits
  // alone don't fit an int, and it has no positive counterpart to format instead.
  constexpr Case kCases[] = {
      {1200, "en", "1,200"},
      {1200, "de", "1.200"},
      {1200, "de_AT", "1.200"},
      {1200, "fr_FR", "1\u00a0200"},
      {1234567, "ru", "1\u00a0234\u00a0567"},
      {1200, "pt_BR", "1.200"},
      {1200, "pt_PT", "1\u00a0200"},
      {1200, "de_CH", "1\u2019200"},
      {96000, "id", "96.000"},
      {1200, "ja", "1,200"},
      {1200, "zh_Hant", "1,200"},
      {999, "de", "999"},
      {-1200, "en", "-1,200"},
      {-2147483647 - 1, "vi", "-2.147.483.648"},
      {1200, "dea", "1,200"},
  };
  for (const Case& c : kCases) EXPECT_EQ(GroupThousands(c.value, c.locale), c.grouped) << c.locale;
}

}  // namespace
