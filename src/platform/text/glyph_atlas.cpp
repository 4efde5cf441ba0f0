/*
 * Draws letters on first request and packs them into one coverage texture, in rows called shelves.
 * Find asks Fonts for a bitmap, thickens it, and has Store place a filled and an outlined copy,
 * whose positions it remembers. When a bitmap does not fit, full_ is set and nothing more is
 * stored until MakeRoom empties the atlas.
 */
#include "platform/text/glyph_atlas.h"

#include "platform/text/writing.h"

namespace {
constexpr Vec2Int kSize{1024, 1024};
constexpr int kSolidSize = 4;
// Empty texels between neighbours, so that sampling just past one glyph's edge does not pick up
// the next.
constexpr int kGap = 2;
constexpr float kOutlineEms = 0.11f;
// Even the bold Latin face is spindly inside an outline; the CJK face is heavy enough.
constexpr float kExtraWeightEms = 0.018f;
constexpr char32_t kFirstCjk = 0x2e80;

// A few fixed sizes keep the number of stored copies small. A size may be stretched by 12 percent:
// 20 pixels uses 18, 21 uses 30, and anything above 58.24 uses 90.
int RasterSize(float pixels) {
  constexpr float kStretchAllowed = 1.12f;
  for (const int size : {18, 30, 52}) {
    if (pixels <= static_cast<float>(size) * kStretchAllowed) return size;
  }
  return 90;
}

// Pushes the edge of every stroke outward, by fractions of a pixel too.
GlyphBitmap Embolden(GlyphBitmap glyph, float pixels) {
  // Each pass grows the glyph by one pixel, and the last by what remains: 1.6 makes one full pass
  // and one at 0.6. Lerp clamps the amount to 1.
  for (; pixels > 0; pixels -= 1) {
    const auto at = [&glyph](int x, int y) -> float {
      return x >= 0 && y >= 0 && x < glyph.size.x && y < glyph.size.y ? glyph.coverage[y * glyph.size.x + x] : 0;
    };
    // The bitmap gains a pixel on each side, so its upper left corner moves left and up to keep
    // the strokes in place.
    GlyphBitmap bold{glyph.size + 2, glyph.offset + Vec2Int{-1, 1}, {}};
    for (int y = -1; y <= glyph.size.y; ++y) {
      for (int x = -1; x <= glyph.size.x; ++x) {
        const float beside = std::max({at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1), at(x, y)});
        bold.coverage.push_back(static_cast<std::uint8_t>(Lerp(at(x, y), beside, pixels)));
      }
    }
    glyph = std::move(bold);
  }
  return glyph;
}

// The glyph grown on all sides by a round pen.
GlyphBitmap Thicken(const GlyphBitmap& glyph, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  GlyphBitmap thick{glyph.size + 2 * reach, glyph.offset + Vec2Int{-reach, reach}, {}};
  thick.coverage.resize(static_cast<std::size_t>(thick.size.x) * thick.size.y);
  for (int penY = 0; penY <= 2 * reach; ++penY) {
    for (int penX = 0; penX <= 2 * reach; ++penX) {
      // 256 is full weight, fading to 0 over the pixel beyond the radius to smooth the rim. At
      // radius 3.3, a pen pixel 4 away gets 0.3 of it, or 77.
      const int weight = RoundToInt(256 * Clamp01(radius + 1 - glm::length(Vec2(penX - reach, penY - reach))));
      for (int y = 0; weight > 0 && y < glyph.size.y; ++y) {
        const std::uint8_t* from = &glyph.coverage[static_cast<std::size_t>(y) * glyph.size.x];
        std::uint8_t* to = &thick.coverage[static_cast<std::size_t>(y + penY) * thick.size.x + penX];
        for (int x = 0; x < glyph.size.x; ++x)
          to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight >> 8));
      }
    }
  }
  return thick;
}
}  // namespace

// full_ starts out true, so this call allocates the texture and stores the solid patch.
GlyphAtlas::GlyphAtlas() : texture_{.file = {}, .size = kSize} { MakeRoom(); }

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

// One texel inside the solid block's edge, so filtering stays within it. This relies on MakeRoom
// storing that block first, at the origin.
Rect GlyphAtlas::SolidUv() { return {Vec2(1) / Vec2(kSize), Vec2(kSolidSize - 1) / Vec2(kSize)}; }

void GlyphAtlas::MakeRoom() {
  if (!full_) return;
  // Must be cleared before the Store below, which refuses everything while it is set.
  full_ = false;
  // Pointers from Find and the texture positions behind them are invalid from here on.
  glyphs_.clear();
  texture_.coverage.assign(static_cast<std::size_t>(kSize.x) * kSize.y, 0);
  texture_.staleFrom = 0;
  texture_.staleTo = kSize.y;
  pen_ = {};
  shelfHeight_ = 0;
  Store({Vec2Int(kSolidSize), {}, std::vector<std::uint8_t>(std::size_t{kSolidSize} * kSolidSize, 255)}, 1);
}

GlyphAtlas::Shape GlyphAtlas::Store(const GlyphBitmap& bitmap, int pixels) {
  if (pen_.x + bitmap.size.x > kSize.x) {
    // The next shelf starts below the tallest bitmap of the current one.
    pen_ = {kGap, pen_.y + shelfHeight_ + kGap};
    shelfHeight_ = 0;
  }
  full_ = full_ || pen_.y + bitmap.size.y > kSize.y;
  if (full_) return {};

  for (std::ptrdiff_t row = 0; row < bitmap.size.y; ++row) {
    std::copy_n(bitmap.coverage.begin() + row * bitmap.size.x, bitmap.size.x,
                texture_.coverage.begin() + (pen_.y + row) * kSize.x + pen_.x);
  }
  // Equal bounds mean that no rows are stale, so the old start must not enter the minimum.
  texture_.staleFrom = texture_.staleFrom == texture_.staleTo ? pen_.y : std::min(texture_.staleFrom, pen_.y);
  texture_.staleTo = std::max(texture_.staleTo, pen_.y + bitmap.size.y);

  const Vec2 size(bitmap.size);
  // The offset is that of the upper left corner, so the height comes off. A 10 by 12 bitmap at
  // offset (1, 9) and 30 pixels spans -0.1 to 0.3 em vertically.
  const Vec2 lowerLeft = Vec2(bitmap.offset) - Vec2(0, size.y);
  Shape shape{{lowerLeft / Vec2(pixels), (lowerLeft + size) / Vec2(pixels)},
              {(Vec2(pen_) + Vec2(0, size.y)) / Vec2(kSize), (Vec2(pen_) + Vec2(size.x, 0)) / Vec2(kSize)}};
  pen_.x += bitmap.size.x + kGap;
  shelfHeight_ = std::max(shelfHeight_, bitmap.size.y);
  return shape;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t character, float pixels) {
  const int size = RasterSize(pixels);
  // The character fills the upper 32 bits, with the size above the low 8 bits and the face in
  // them, so one character can be held in several faces and sizes.
  const std::uint64_t key = std::uint64_t{character} << 32 | size << 8 | static_cast<int>(FaceOf(CurrentWriting()));
  // The entry is made even for a blank, whose empty value saves rasterizing it again.
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  std::optional<Glyph>& glyph = entry->second;
  if (isNew) {
    GlyphBitmap bitmap = Fonts::Rasterize(character, size);
    if (!bitmap.coverage.empty()) {
      // Done before both copies are stored, so that the outline surrounds the heavier strokes.
      if (character < kFirstCjk) bitmap = Embolden(bitmap, kExtraWeightEms * static_cast<float>(size));
      glyph = {Store(bitmap, size), Store(Thicken(bitmap, kOutlineEms * static_cast<float>(size)), size)};
    }
    // Either copy may have failed to fit, so the pair is dropped. Glyphs stored earlier are still
    // found while the atlas is full.
    if (full_) glyph.reset();
  }
  return glyph ? &*glyph : nullptr;
}
