/*
 * Gathers quads into as few batches as it can without upsetting what is painted over what.
 * BatchFor looks back over recent batches for one of the same state, and the rectangles that Cover
 * keeps tell it when a quad may not slip beneath a batch.
 */
#include "platform/render/draw_list.h"

namespace {
constexpr std::size_t kBatchesSearched = 8;
constexpr std::size_t kRectsPerBatch = 48;

// Runs of neighbours, such as the letters of a word, share one rectangle.
void Cover(std::vector<Rect>& covered, const Rect& bounds) {
  // A full list grows its last rectangle instead. That may cover ground where nothing is drawn,
  // which costs an extra batch at worst.
  if (covered.size() == kRectsPerBatch || (!covered.empty() && covered.back().Overlaps(bounds))) {
    covered.back() = covered.back().Union(bounds);
  } else {
    covered.push_back(bounds);
  }
}
}  // namespace

Batch& DrawList::BatchFor(const BatchState& state, const Rect& bounds) {
  // Goes from the newest batch back, and only a few deep, to bound the cost for each quad.
  for (std::size_t i = used_; i > 0 && used_ - i < kBatchesSearched; --i) {
    Batch& batch = batches_[i - 1];
    // Tested before the overlap, since quads within one batch keep their order and may overlap.
    if (batch.state == state) return batch;
    // The new quad must be painted after this batch, so no earlier one will do.
    if (std::ranges::any_of(batch.covered, [&bounds](const Rect& rect) { return rect.Overlaps(bounds); })) break;
  }
  // Batches past `used_` are left from earlier frames; they are emptied below but keep their
  // memory.
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.state = state;
  batch.vertices.clear();
  batch.covered.clear();
  return batch;
}

std::span<Vertex, 4> DrawList::AddQuad(const BatchState& state, const Rect& bounds) {
  Batch& batch = BatchFor(state, bounds);
  Cover(batch.covered, bounds);
  batch.vertices.resize(batch.vertices.size() + 4);
  // The span points into the batch's vector, so fill it before adding more quads.
  return std::span(batch.vertices).last<4>();
}

void DrawList::AddQuads(const BatchState& state, std::span<const Rect> bounds, std::span<const Vertex> vertices) {
  if (bounds.empty()) return;
  Batch& batch = BatchFor(state, bounds.front());
  for (const Rect& quad : bounds) Cover(batch.covered, quad);
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
}
