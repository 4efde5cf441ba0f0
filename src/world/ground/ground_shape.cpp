#include "world/ground/ground_shape.h"

#include "platform/render/painter.h"

namespace {
constexpr std::string_view kPlainEdge = "Ground/PlainEdge";
constexpr float kRepeatPixels = 128;
constexpr int kPiecesPerRepeat = 8;
constexpr float kPiecePixels = kRepeatPixels / kPiecesPerRepeat;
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
    outline = Resampled(Inset(outline, style.inset), kPiecePixels / kPixelsPerUnit, kPiecesPerRepeat);
    if (edge_) AddEdge(outline);
  }
  rows_ = FillRows(outlines, kRowHeight);
}

void GroundShape::AddEdge(const Outline& outline) {
  const Rect& ink = edge_->ink;
  const auto across = [&](std::size_t i, float pixels) {
    return outline[i % outline.size()] + OutwardAt(outline, i) * pixels / kPixelsPerUnit;
  };
  const auto u = [&](float pixels) {
    return Lerp(edge_->uv.min.x, edge_->uv.max.x, (pixels - ink.min.x) / ink.Size().x);
  };
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const float start = static_cast<float>(i % kPiecesPerRepeat) * kPiecePixels;
    pieces_.push_back({{across(i, ink.min.y), across(i + 1, ink.min.y), across(i + 1, ink.max.y), across(i, ink.max.y)},
                       {{u(start), edge_->uv.min.y}, {u(start + kPiecePixels), edge_->uv.max.y}}});
  }
}

void GroundShape::Draw(Painter& painter, const Rect&) {
  const Rect view = painter.Visible();
  for (const Rect& row : rows_) {
    if (row.Overlaps(view)) painter.Fill(row, color);
  }
  // No edge is wider than this.
  const Rect near{view.min - 2.0f, view.max + 2.0f};
  for (const EdgePiece& piece : pieces_) {
    if (near.Contains(piece.corners[0])) painter.DrawCorners(*edge_->texture, piece.corners, piece.uv, edgeTint_);
  }
}
