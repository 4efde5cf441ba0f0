/*
 * Lays out a label's text when something it depends on has changed, and draws the glyphs from a
 * shared atlas. Layout keeps the last request and its result, Block places that result in a
 * rectangle by the alignment, and Draw goes over the glyphs once for outlines and once for
 * letters.
 */
#include "platform/widgets/text.h"

#include <tuple>

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/strings.h"

const TextLayout& Text::Layout() const {
  const Vec2 box = Object().RectSize();
  const Writing writing = CurrentWriting();
  const auto wanted = std::tie(text, box, fontSize, minFontSize, align, wrap, richText, writing);
  // A tuple of references: the comparison copies nothing, and the assignment below writes through
  // to request_.
  auto laidOut = std::tie(request_.text, request_.box, request_.fontSize, request_.minFontSize, request_.align,
                          request_.wrap, request_.richText, request_.writing);
  if (laidOut != wanted) {
    laidOut = wanted;
    layout_ = LayOutText(request_);
  }
  return layout_;
}

std::string Text::ShownText() const {
  // size() counts bytes, which are never fewer than the characters in UTF-8, so a count that
  // reaches it covers the whole text.
  return shownCharacters < text.size() ? FirstCharacters(text, static_cast<int>(shownCharacters)) : text;
}

Rect Text::Block(const Rect& rect) const {
  const Vec2 size = Layout().size;
  // Relies on the enums' numeric values: 1 leaves half of the spare room on either side. The
  // vertical share is turned round because y grows upwards, so 0 means the top.
  const Vec2 share{static_cast<float>(align) / 2, 1 - static_cast<float>(verticalAlign) / 2};
  const Vec2 lowerLeft = rect.min + (rect.Size() - size) * share;
  return {lowerLeft, lowerLeft + size};
}

Rect Text::Bounds(const Rect& rect) const { return rect.Size().x > 0 && rect.Size().y > 0 ? rect : Block(rect); }

void Text::Draw(Painter& painter, const Rect& rect) {
  // Block calls Layout, which brings layout_ up to date for the direct reads below.
  const Rect block = Block(rect);
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  const float pixels = layout_.fontSize * painter.PixelsPerUnit();
  // All outlines go first, so that none covers its neighbour's letter.
  for (const bool outline : {true, false}) {
    if (outline && outlineColor.a <= 0) continue;
    for (const TextLayout::Glyph& placed : layout_.glyphs) {
      // Ends the pass at the first hidden glyph, which counts on the glyphs being in the order of
      // their source.
      if (placed.source >= shownCharacters) break;
      const GlyphAtlas::Glyph* glyph = atlas.Find(placed.character, pixels);
      if (!glyph) continue;
      const GlyphAtlas::Shape& shape = outline ? glyph->outline : glyph->fill;
      const Vec2 pen = Vec2{block.min.x, block.max.y} + placed.pen;
      Color ink = outline ? outlineColor : placed.color.value_or(color.WithAlpha(1));
      // The outline fades faster than the letter, so that it does not darken a half-faded text: at
      // an alpha of 0.5 it keeps 0.25.
      ink.a *= outline ? color.a * color.a : color.a;
      painter.DrawQuad(atlas.GetTexture(),
                       {pen + shape.box.min * layout_.fontSize, pen + shape.box.max * layout_.fontSize}, shape.uv, ink);
    }
  }
}
