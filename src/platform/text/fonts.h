// The game's lettering: Comfortaa Bold, falling back glyph by glyph to Noto Sans CJK in the face of the current
// writing. The backend provides it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/system/math.h"

struct GlyphBitmap {
  Vec2Int size;
  // Of its upper left corner from the pen on the baseline, y up.
  Vec2Int offset;
  std::vector<std::uint8_t> coverage;
};

namespace Fonts {

// In ems; none when neither font has the character.
std::optional<float> Advance(char32_t character);
GlyphBitmap Rasterize(char32_t character, int pixels);

}  // namespace Fonts
