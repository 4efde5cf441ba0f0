/*
 * Turns a set of cells into a filled shape with a textured rim. The constructor does all the
 * geometry: it traces the outlines, insets and resamples them, lays a strip of textured quads
 * along each, and cuts the inside into thin rectangles. Drawing then only picks the rectangles and
 * quads near the view, fill first, so that the rim covers the stepped ends of the rows.
 */
#include "world/ground/ground_shape.h"

#include "platform/render/painter.h"

namespace {
constexpr std::string_view kPlainEdge = "Ground/PlainEdge";
constexpr float kRepeatPixels = 128;
constexpr int kPiecesPerRepeat = 8;
constexpr float kPiecePixels = kRepeatPixels / kPiecesPerRepeat;
constexpr float kFringePixels = 2;
constexpr float kRowHeight = 0.25f;

Outline Inset(const Outline& outline, float distance) {
  Outline inset;
  for (std::size_t i = 0; i < outline.size(); ++i) inset.push_back(outline[i] - OutwardAt(outline, i) * distance);
  return inset;
}
}  // namespace

GroundShape::GroundShape(const std::function<bool(Vec2Int)>& inside, const ShapeStyle& style)
    : edge_(Sprites::Load(style.edge.empty() ? kPlainEdge : style.edge)),
      edgeTint_(style.edge.empty() ? style.fill : Colors::kWhite) {
  color = style.fill;
  std::vector<Outline> outlines = TraceOutlines(inside, style.smoothing);
  for (Outline& outline : outlines) {
    // The number of points is a multiple of the pieces in one repeat, so the picture finishes a
    // repeat exactly where the outline closes. Storing the result back makes the fill follow the
    // same line as the edge.
    outline = Resampled(Inset(outline, style.inset), kPiecePixels / kPixelsPerUnit, kPiecesPerRepeat);
    if (edge_) AddEdge(outline);
  }
  rows_ = FillRows(outlines, kRowHeight);
}

void GroundShape::AddEdge(const Outline& outline) {
  // Each piece takes in a little of the clear atlas around the band, so that its long sides are smooth.
  const float inner = edge_->ink.min.y - kFringePixels;
  const float outer = edge_->ink.max.y + kFringePixels;
  const auto across = [&](std::size_t i, float pixels) {
    return outline[i % outline.size()] + OutwardAt(outline, i) * pixels / kPixelsPerUnit;
  };
  const auto uvOf = [this](Vec2 pixels) {
    return edge_->uv.min + (pixels - edge_->ink.min) / edge_->ink.Size() * edge_->uv.Size();
  };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    // Piece 10 is the third of its repeat and shows pixels 32 to 48; piece 8 starts again at 0.
    const float start = static_cast<float>(i % kPiecesPerRepeat) * kPiecePixels;
    pieces_.push_back({{across(i, inner), across(i + 1, inner), across(i + 1, outer), across(i, outer)},
                       {uvOf({start, inner}), uvOf({start + kPiecePixels, outer})}});
  }
}

void GroundShape::Draw(Painter& painter, const Rect&) {
  painter.DrawKept(kept_, color, [this, &painter] {
    const Rect view = painter.Visible();
    for (const Rect& row : rows_) {
      if (row.Overlaps(view)) painter.Fill(row, color);
    }
    // No edge is wider than this.
    const Rect near{view.min - 2.0f, view.max + 2.0f};
    for (const EdgePiece& piece : pieces_) {
      if (near.Contains(piece.corners[0])) painter.DrawCorners(*edge_->texture, piece.corners, piece.uv, edgeTint_);
    }
  });
}
