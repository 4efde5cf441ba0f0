// The texture that letters are drawn from, filled as they are first needed. There is one for the process.
#pragma once

#include <unordered_map>

#include "platform/render/sprite.h"
#include "platform/text/fonts.h"

class GlyphAtlas {
 public:
  struct Shape {
    // In ems from the pen.
    Rect box;
    Rect uv;
  };
  struct Glyph {
    Shape fill;
    Shape outline;
  };

  static GlyphAtlas& Shared();
  // A patch of the texture that is always solid.
  static Rect SolidUv();

  // Sharp enough for that many pixels to the em. Null for a blank, and once the atlas is full; the painter then
  // paints the frame again on an emptied one.
  const Glyph* Find(char32_t character, float pixels);
  // Between frames: starts over if it has filled up.
  void MakeRoom();
  // Some letter did not fit since the last MakeRoom.
  bool IsFull() const { return full_; }
  const Texture& GetTexture() const { return texture_; }

 private:
  GlyphAtlas();
  Shape Store(const GlyphBitmap& bitmap, int pixels);

  Texture texture_;
  std::unordered_map<std::uint64_t, std::optional<Glyph>> glyphs_;
  Vec2Int pen_;
  int shelfHeight_ = 0;
  bool full_ = true;
};
