/*
 * Lays a text out in ems and multiplies by the font size at the end. ReadLetters strips the colour
 * tags and gives each letter its width and break chance; BreakLines packs the letters greedily
 * into lines. LayOutText reads the letters once and repeats only the breaking at smaller sizes,
 * since a smaller font is the same as a wider limit in ems. The last set of lines is then placed
 * as glyphs.
 */
#include "platform/text/text_layout.h"

#include <charconv>

#include "platform/text/fonts.h"
#include "platform/text/line_breaks.h"
#include "platform/text/strings.h"

namespace {
constexpr float kLineHeight = 1.28f;
// Below the top of a line one em high; it centres the capitals.
constexpr float kBaseline = 0.88f;
// Where a long word may be parted with a hyphen; unseen unless a line ends there.
constexpr char32_t kSoftHyphen = U'\u00ad';

struct Letter {
  char32_t character;
  // Its place in the text, in characters.
  std::size_t source;
  std::optional<Color> color;
  float advance = 0;
  BreakChance breakAfter = BreakChance::None;
};

// Letters from begin up to but not including end, with the spaces at its end left out.
struct Line {
  std::size_t begin, end;
  float width;
  // It ends in a soft hyphen, which shows.
  bool hyphenated = false;
};

struct Lines {
  std::vector<Line> lines;
  Vec2 size;
  bool cutAWord = false;
};

// Takes a colour tag off the front of the text, if one stands there.
bool ConsumeTag(std::u32string_view& text, std::optional<Color>& color) {
  constexpr std::u32string_view kOpen = U"<color=#";
  constexpr std::u32string_view kClose = U"</color>";
  if (text.starts_with(kClose)) {
    text.remove_prefix(kClose.size());
    // Colours do not nest: a closing tag returns to no colour, even after two opening ones.
    color.reset();
    return true;
  }
  const std::size_t end = text.starts_with(kOpen) ? text.find(U'>') : std::u32string_view::npos;
  if (end == std::u32string_view::npos) return false;
  std::string digits = EncodeUtf8(text.substr(kOpen.size(), end - kOpen.size()));
  // Six digits mean opaque: "ff8000" becomes "ff8000ff", whose last byte is the alpha.
  if (digits.size() == 6) digits += "ff";
  std::uint32_t rgba = 0;
  const char* last = digits.data() + digits.size();
  // A malformed tag leaves the text untouched, so its characters are read as ordinary letters.
  if (digits.size() != 8 || std::from_chars(digits.data(), last, rgba, 16).ptr != last) return false;
  color = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
  text.remove_prefix(end + 1);
  return true;
}

std::vector<Letter> ReadLetters(const TextRequest& request, bool& hasEveryGlyph) {
  std::vector<Letter> letters;
  const std::u32string decoded = DecodeUtf8(request.text);
  std::optional<Color> color;
  for (std::u32string_view rest = decoded; !rest.empty();) {
    if (request.richText && ConsumeTag(rest, color)) continue;
    const bool unseen = rest.front() == U'\n' || rest.front() == kSoftHyphen;
    const std::optional<float> advance = unseen ? 0.0f : Fonts::Advance(rest.front());
    hasEveryGlyph = hasEveryGlyph && advance;
    // A character without a glyph is shown as a question mark but keeps its own place.
    letters.push_back({advance ? rest.front() : U'?', decoded.size() - rest.size(), color,
                       advance ? *advance : Fonts::Advance(U'?').value_or(0)});
    rest.remove_prefix(1);
  }
  // Breaks are sought in the text without its tags, so a colour change inside a word does not part
  // it.
  std::u32string characters(letters.size(), U' ');
  std::ranges::transform(letters, characters.begin(), &Letter::character);
  const std::vector<BreakChance> chances = FindBreakChances(characters, request.writing);
  for (std::size_t i = 0; i < letters.size(); ++i) letters[i].breakAfter = chances[i];
  return letters;
}

// In ems.
Lines BreakLines(const std::vector<Letter>& letters, float limit) {
  const float hyphen = Fonts::Advance(U'-').value_or(0);
  Lines result;
  // The width is summed afresh because a line may end well before the letters measured so far, and
  // without its trailing spaces.
  const auto close = [&](std::size_t begin, std::size_t end, bool wrapped) {
    while (end > begin && letters[end - 1].character == U' ') --end;
    const bool hyphenated = wrapped && end > begin && letters[end - 1].character == kSoftHyphen;
    float width = hyphenated ? hyphen : 0;
    for (std::size_t i = begin; i < end; ++i) width += letters[i].advance;
    // One em for the first line and 1.28 for each further one: three lines are 3.56 em high.
    result.size = {std::max(result.size.x, width), 1 + kLineHeight * static_cast<float>(result.lines.size())};
    result.lines.push_back({begin, end, width, hyphenated});
  };
  std::size_t begin = 0;
  // Where the line could end between words, and where inside one.
  std::size_t lastBreak = 0;
  std::size_t lastCut = 0;
  float width = 0;
  // With a limit of 5 and letters 1 wide, "aaa bbb" overflows at the second b; the line closes as
  // "aaa", and reading goes back to the first b, which is measured again.
  for (std::size_t i = 0; i < letters.size();) {
    const Letter& letter = letters[i];
    if (letter.character == U'\n') {
      // The newline itself belongs to no line.
      close(begin, i++, false);
    } else if (width + letter.advance > limit && letter.character != U' ' && i > begin) {
      // Spaces may hang over the limit, and a first letter that is too wide stays on its line, or
      // the loop would never move on. A break at or before begin belongs to an earlier line, so a
      // word must be cut: at the last chance inside it, or else right before this letter.
      const bool cuts = lastBreak <= begin;
      result.cutAWord = result.cutAWord || cuts;
      if (!cuts) {
        i = lastBreak;
      } else if (lastCut > begin) {
        i = lastCut;
      }
      close(begin, i, true);
    } else {
      width += letter.advance;
      ++i;
      // A soft hyphen has no width until a line ends there, so it is a break between words only
      // while a visible hyphen still fits.
      const bool roomForTheHyphen = letter.character != kSoftHyphen || width + hyphen <= limit;
      if (letter.breakAfter == BreakChance::BetweenWords && roomForTheHyphen) lastBreak = i;
      if (letter.breakAfter != BreakChance::None) lastCut = i;
      continue;
    }
    begin = i;
    width = 0;
  }
  close(begin, letters.size(), false);
  return result;
}
}  // namespace

TextLayout LayOutText(const TextRequest& request) {
  constexpr float kUnlimited = 1e9f;
  constexpr float kShrinkStep = 0.95f;
  TextLayout layout;
  const std::vector<Letter> letters = ReadLetters(request, layout.hasEveryGlyph);
  const Vec2 box{request.box.x > 0 ? request.box.x : kUnlimited, request.box.y > 0 ? request.box.y : kUnlimited};

  Lines broken;
  for (layout.fontSize = request.fontSize;;) {
    // A box 200 wide holds 10 em at size 20 and about 10.5 at size 19.
    broken = BreakLines(letters, request.wrap ? box.x / layout.fontSize : kUnlimited);
    layout.size = broken.size * layout.fontSize;
    // The 0.01 absorbs rounding from dividing by the font size and multiplying back. An empty text
    // fits any box, though it still counts as one line high.
    layout.fits = letters.empty() || (!broken.cutAWord && layout.size.x <= box.x + 0.01f && layout.size.y <= box.y);
    if (layout.fits || layout.fontSize <= request.minFontSize) break;
    // From 20 with a minimum of 18, the sizes tried are 20, 19, 18.05 and 18.
    layout.fontSize = std::max(layout.fontSize * kShrinkStep, request.minFontSize);
  }

  float baseline = -kBaseline;
  for (const Line& line : broken.lines) {
    // Relies on the order of Align: 0, 1 and 2 give a line none, half or all of the slack beside
    // the widest one.
    float x = (broken.size.x - line.width) * static_cast<float>(request.align) / 2;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters[i];
      // A soft hyphen inside a line takes no room and gives no glyph.
      const bool shown = letter.character != kSoftHyphen || (line.hyphenated && i + 1 == line.end);
      if (shown) {
        const char32_t character = letter.character == kSoftHyphen ? U'-' : letter.character;
        layout.glyphs.push_back({character, letter.source, Vec2{x, baseline} * layout.fontSize, letter.color});
      }
      x += letter.advance;
    }
    baseline -= kLineHeight;
  }
  return layout;
}
