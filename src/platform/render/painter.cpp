/*
 * Turns the scene's sorted renderers into tinted, textured quads in pixels. PaintScene clears the
 * list, then sets the painter to each item's transform, clip and tint before calling its Draw. The
 * drawing methods work out a box and its texture coordinates and end in EmitCorners, which tints,
 * culls and adds the quad. DrawKept records what passes through there and later replays it
 * straight into the list.
 */
#include "platform/render/painter.h"

#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "platform/text/glyph_atlas.h"

namespace {
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.99f); }

// Where `part` of `from` lands when `from` is stretched over `to`.
Rect Remap(const Rect& part, const Rect& from, const Rect& to) {
  // `from` is the divisor, so it needs a size in both directions. The part 2 to 4 of 0 to 8, laid
  // over 10 to 14, is scaled by 0.5 and lands at 11 to 12.
  const Vec2 scale = to.Size() / from.Size();
  return {to.min + (part.min - from.min) * scale, to.min + (part.max - from.min) * scale};
}
}  // namespace

// The outer transform turns y over: on a screen 1080 high, 0 becomes 1080 and 1080 becomes 0.
Painter::Painter(DrawList& list, const Affine& worldToScreen)
    : list_(list), worldToPixels_(Affine::Of({0, Screen::Size().y}, 0, {1, -1}) * worldToScreen) {}

void Painter::PaintScene(DrawOrder& order, DrawList& list) {
  // Letters that no longer fit in the glyph atlas would be missing from this frame, so a frame that fills it is
  // painted once more on an emptied atlas.
  GlyphAtlas& glyphs = GlyphAtlas::Shared();
  for (int attempt = 0; attempt < 2; ++attempt) {
    list.Clear();
    list.background = Camera::main ? Camera::main->background : Colors::kBlack;
    if (!Camera::main) return;
    glyphs.MakeRoom();
    Painter painter(list, Camera::main->WorldToScreenTransform());
    const std::vector<DrawItem>& items = order.Collect(DrawOrder::Purpose::Painting);
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Prefetch is a virtual call that reads the renderer itself, so the renderer is asked for
      // three items earlier than the data behind it.
      if (i + kRenderersAhead < items.size()) __builtin_prefetch(items[i + kRenderersAhead].renderer);
      if (i + kRendererDataAhead < items.size()) items[i + kRendererDataAhead].renderer->Prefetch();
      painter.Begin(*items[i].context);
      items[i].renderer->Draw(painter, items[i].context->rect);
    }
    if (!glyphs.IsFull()) return;
  }
}

void Painter::Begin(const DrawContext& context) {
  // UseWorldSpace overwrites `toPixels_`, so it is set afresh for each item. The clip comes in
  // world space, hence `worldToPixels_` below.
  toPixels_ = worldToPixels_ * context.transform;
  clip_ = worldToPixels_.Bounds(context.clip);
  tint_ = context.tint;
}

void Painter::EmitCorners(const BatchState& state, const std::array<Vec2, 4>& pixels, const Rect& uv, Color color) {
  color = color * tint_;
  Rect bounds{pixels[0], pixels[0]};
  for (const Vec2& corner : pixels) bounds = bounds.Union({corner, corner});
  // Tested after tinting, so that what the tint has faded out adds no quad either.
  if (color.a <= 0 || !bounds.Overlaps(clip_)) return;
  const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  const std::span<Vertex, 4> quad = list_.AddQuad(state, bounds);
  quad[0] = {pixels[0], bytes, uv.min};
  quad[1] = {pixels[1], bytes, {uv.max.x, uv.min.y}};
  quad[2] = {pixels[2], bytes, uv.max};
  quad[3] = {pixels[3], bytes, {uv.min.x, uv.max.y}};
  if (!keeping_) return;
  // A new run starts where the batch state changes, and `end` counts quads, not vertices. Three
  // quads of one state and two of another give the ends 3 and 5, replayed as vertices 0 to 11 and
  // 12 to 19.
  if (keeping_->runs.empty() || keeping_->runs.back().state != state) keeping_->runs.push_back({state, 0});
  keeping_->bounds.push_back(bounds);
  keeping_->vertices.insert(keeping_->vertices.end(), quad.begin(), quad.end());
  keeping_->runs.back().end = keeping_->bounds.size();
}

void Painter::DrawKept(KeptQuads& kept, Color color, const std::function<void()>& paint) {
  // The kept quads are already in pixels, tinted and culled against the clip, so they hold good
  // just for the same values of these.
  if (kept.valid && kept.toPixels == toPixels_ && kept.clip == clip_ && kept.tint == tint_ && kept.color == color) {
    std::size_t begin = 0;
    for (const KeptQuads::Run& run : kept.runs) {
      list_.AddQuads(run.state, std::span(kept.bounds).subspan(begin, run.end - begin),
                     std::span(kept.vertices).subspan(begin * 4, (run.end - begin) * 4));
      begin = run.end;
    }
    return;
  }
  kept.valid = true;
  kept.toPixels = toPixels_;
  kept.clip = clip_;
  kept.tint = tint_;
  kept.color = color;
  kept.runs.clear();
  kept.bounds.clear();
  kept.vertices.clear();
  // EmitCorners records while this is set. There is one such pointer, so `paint` must not call
  // DrawKept in turn.
  keeping_ = &kept;
  paint();
  keeping_ = nullptr;
}

void Painter::Emit(const Texture& texture, const Affine& toPixels, const Rect& box, const Rect& uv, Color color,
                   Blend blend) {
  EmitCorners({&texture, blend, clip_},
              {toPixels.Point(box.min), toPixels.Point({box.max.x, box.min.y}), toPixels.Point(box.max),
               toPixels.Point({box.min.x, box.max.y})},
              uv, color);
}

void Painter::DrawCorners(const Texture& texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color) {
  std::array<Vec2, 4> pixels = corners;
  for (Vec2& corner : pixels) corner = toPixels_.Point(corner);
  EmitCorners({&texture, Blend::Alpha, clip_}, pixels, uv, color);
}

void Painter::DrawQuad(const Texture& texture, const Rect& box, const Rect& uv, Color color, Blend blend) {
  Emit(texture, toPixels_, box, uv, color, blend);
}

void Painter::DrawInk(const Sprite& sprite, const Affine& toPixels, const Rect& ink, Color color, Material material) {
  if (material != Material::AddColor) {
    Emit(*sprite.texture, toPixels, ink, sprite.uv, color, material == Material::Glow ? Blend::Add : Blend::Alpha);
    return;
  }
  // The sprite is drawn in its own colours first, taking just the alpha from `color`. The second
  // quad adds `color` over the silhouette, and black is skipped as it would add nothing.
  Emit(*sprite.texture, toPixels, ink, sprite.uv, Colors::kWhite.WithAlpha(color.a), Blend::Alpha);
  if (color.r + color.g + color.b > 0) {
    Emit(*sprite.texture, toPixels, ink, sprite.maskUv.value_or(sprite.uv), color, Blend::Add);
  }
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, Color color, Material material) {
  // The texture holds the inked part of the drawing. With a sprite box of 0 to 100 and ink from 10
  // to 90, a box of 0 to 50 is inked from 5 to 45.
  DrawInk(sprite, toPixels_, Remap(sprite.ink, sprite.box, box), color, material);
}

void Painter::DrawSprite(const Sprite& sprite, const Affine& placement, Color color, Material material) {
  DrawInk(sprite, toPixels_ * placement, {sprite.ink.min / kPixelsPerUnit, sprite.ink.max / kPixelsPerUnit}, color,
          material);
}

void Painter::DrawCropped(const Sprite& sprite, const Rect& box, const Rect& crop, Color color) {
  const Rect ink = Remap(sprite.ink, sprite.box, box);
  if (!ink.Overlaps(crop)) return;
  const Rect shown = ink.Intersection(crop);
  DrawQuad(*sprite.texture, shown, Remap(shown, ink, sprite.uv), color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& box, Color color) {
  const Vec2 low{sprite.border.left, sprite.border.bottom};
  const Vec2 high{sprite.border.right, sprite.border.top};
  // The small term avoids dividing by zero when there are no borders. A box 30 wide with borders
  // of 20 and 20 gives about 0.75, so both shrink to about 15.
  const Vec2 room = box.Size() / (low + high + 1e-3f);
  const float shrink = std::min({1.0f, room.x, room.y});
  const Vec2 to[] = {box.min, box.min + low * shrink, box.max - high * shrink, box.max};
  const Vec2 from[] = {sprite.box.min, sprite.box.min + low, sprite.box.max - high, sprite.box.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}};
      // A border of zero leaves a row or column without size.
      if (cell.Size().x <= 0 || cell.Size().y <= 0) continue;
      const Rect source{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
      DrawQuad(*sprite.texture, cell, Remap(source, sprite.box, sprite.uv), color);
    }
  }
}

void Painter::Fill(const Rect& box, Color color) {
  DrawQuad(GlyphAtlas::Shared().GetTexture(), box, GlyphAtlas::SolidUv(), color);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
  const Vec2 along = to - from;
  // Maps a unit box onto the line: x runs along it and y across. From (0, 0) to (10, 0) with width
  // 2, opposite corners land at (0, -1) and (10, 1).
  const Affine placement{along, Normalized(Vec2{-along.y, along.x}) * width, from};
  Emit(GlyphAtlas::Shared().GetTexture(), toPixels_ * placement, {{0, -0.5f}, {1, 0.5f}}, GlyphAtlas::SolidUv(), color,
       Blend::Alpha);
}
