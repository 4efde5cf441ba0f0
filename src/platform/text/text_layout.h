// Breaks a text into lines and shrinks it until it fits its box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/color.h"
#include "platform/system/math.h"
#include "platform/text/writing.h"

enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextRequest {
  std::string text;
  // A side of 0 sets no limit.
  Vec2 box;
  float fontSize = 0;
  float minFontSize = 0;
  Align align = Align::Centre;
  bool wrap = true;
  // Reads <color=#rrggbb> and <color=#rrggbbaa> up to </color>.
  bool richText = true;
  // Chooses the lettering and where lines may end.
  Writing writing = Writing::Alphabetic;
};

struct TextLayout {
  struct Glyph {
    char32_t character;
    // Its place in the text, in characters, colour tags included.
    std::size_t source;
    // On the baseline, from the upper left of the block, y up.
    Vec2 pen;
    std::optional<Color> color;
  };

  std::vector<Glyph> glyphs;
  Vec2 size;
  float fontSize = 0;
  // False when even the smallest size overflows the box or has to cut a word.
  bool fits = true;
  bool hasEveryGlyph = true;
};

TextLayout LayOutText(const TextRequest& request);
