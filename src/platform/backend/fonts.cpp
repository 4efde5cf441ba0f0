/*
 * Measures and draws single characters with SDL_ttf. Both ways go through FaceFor, which picks the
 * Latin face if it has the character and otherwise the CJK face for the current writing. Each face
 * is opened once, on first need, and remembers its advances. Measuring and drawing share one font
 * handle whose size changes, so the handle is fetched through At for the size wanted.
 */
#include "platform/text/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/system/assets.h"
#include "platform/text/writing.h"

namespace Fonts {
namespace {
// Advances are measured once, large, so that a text is laid out alike at every size and on every screen.
constexpr int kMeasuringSize = 256;

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

class Face {
 public:
  Face(std::string_view file, long index) {
    if (!TTF_WasInit()) TTF_Init();
    const std::string path = Assets::FilePath(file);
    font_.reset(TTF_OpenFontIndex(path.c_str(), size_, index));
    if (!font_) throw AssetError(fmt::format("{} cannot be opened: {}", path, TTF_GetError()));
    // Hinting would fit outlines to the pixel grid differently at each size, and the glyphs would
    // no longer match advances measured at one size.
    TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
  }

  std::optional<float> Advance(char32_t character) {
    // A new entry starts out empty and stays so if the face lacks the character, so a missing
    // character is also looked up just once.
    const auto [entry, isNew] = advances_.try_emplace(character);
    int advance = 0;
    if (isNew && TTF_GlyphIsProvided32(font_.get(), character) &&
        TTF_GlyphMetrics32(At(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
      // Stored as a fraction of the font size: 128 at size 256 becomes 0.5, which is 20 at size
      // 40.
      entry->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return entry->second;
  }

  TTF_Font* At(int size) {
    if (size != size_) TTF_SetFontSize(font_.get(), size_ = size);
    return font_.get();
  }

 private:
  std::unique_ptr<TTF_Font, FontCloser> font_;
  int size_ = kMeasuringSize;
  std::unordered_map<char32_t, std::optional<float>> advances_;
};

Face& FaceFor(char32_t character) {
  static Face latin("fonts/Comfortaa-Bold.ttf", 0);
  if (latin.Advance(character)) return latin;
  static std::map<CjkFace, Face> cjk;
  const CjkFace face = FaceOf(CurrentWriting());
  // The enum's value is the index of the face within the font collection, so the two orders must
  // agree.
  return cjk.try_emplace(face, "fonts/NotoSansCJK-Bold.ttc", static_cast<long>(face)).first->second;
}

// The inked part of an 8-bit surface with one clear pixel around it, which lets its edge be sampled smoothly.
GlyphBitmap Trim(const SDL_Surface& surface, Vec2Int pen) {
  const auto at = [&surface](int x, int y) { return static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x]; };
  Vec2Int low{surface.w, surface.h};
  Vec2Int high{-1, -1};
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (at(x, y) == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), std::max(high.y, y)};
    }
  }
  // No ink at all, as with a space, gives an empty bitmap.
  if (high.x < 0) return {};
  // The ink is high - low + 1 wide and the border adds 2. Ink in columns 4 to 9 gives a width of 8
  // and lands in columns 1 to 6. The offset is counted from the pen, with y upwards.
  GlyphBitmap bitmap{high - low + 3, {low.x - 1 - pen.x, pen.y - low.y + 1}, {}};
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
  for (int y = low.y; y <= high.y; ++y) {
    for (int x = low.x; x <= high.x; ++x) bitmap.coverage[(y - low.y + 1) * bitmap.size.x + x - low.x + 1] = at(x, y);
  }
  return bitmap;
}
}  // namespace

std::optional<float> Advance(char32_t character) { return FaceFor(character).Advance(character); }

GlyphBitmap Rasterize(char32_t character, int pixels) {
  TTF_Font* font = FaceFor(character).At(pixels);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // White on black in shaded mode gives one byte a pixel that runs from 0 for background to 255
  // for full ink, so Trim can take it as coverage.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  // The surface grows to hold a glyph that reaches left of the pen or above the ascent.
  return surface ? Trim(*surface, {std::max(0, -left), std::max(TTF_FontAscent(font), top)}) : GlyphBitmap();
}

}  // namespace Fonts
