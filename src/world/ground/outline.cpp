/*
 * Converts cells to smooth closed lines and those lines to rectangles. Tracing walks along the
 * cell sides that separate inside from outside, then relaxes, wobbles and corner-cuts the
 * midpoints it collected. The inside stays on the left throughout, also around holes, and the
 * outward direction depends on that. Indices wrap around, so outlines passed to these functions
 * must not be empty, except when filling rows.
 */
#include "world/ground/outline.h"

#include <map>
#include <set>
#include <tuple>

#include "world/world_rule.h"

namespace {
// Far enough that the rounded corners of what runs off the map are never seen.
constexpr int kMargin = 6;
// Counter-clockwise from the bottom, so the entry after a side's own is also the direction in
// which that side is walked with its cell on the left.
constexpr Vec2Int kOutward[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
constexpr int kSides = 4;

Vec2 At(const Outline& outline, std::size_t index) { return outline[index % outline.size()]; }

Outline Relaxed(const Outline& outline) {
  Outline relaxed;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    relaxed.push_back((outline[i] + 2.0f * At(outline, i + 1) + At(outline, i + 2)) / 4.0f);
  }
  return relaxed;
}

Outline WithCornersCut(const Outline& outline) {
  Outline cut;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (const float share : {0.25f, 0.75f}) cut.push_back(Lerp(outline[i], At(outline, i + 1), share));
  }
  return cut;
}

// Nothing in nature runs quite straight. It depends on the place alone, so outlines that coincide go on doing so.
Vec2 Wobbled(Vec2 point) {
  return point + 0.1f * Vec2(std::sin(point.y * 0.9f + point.x * 0.3f), std::sin(point.x * 0.8f - point.y * 0.4f));
}

Outline Rounded(Outline outline, int smoothing) {
  // Smoothing shrinks a shape, and would make a small one vanish.
  const int passes = std::min(smoothing, static_cast<int>(outline.size()) / 8);
  for (int pass = 0; pass < passes; ++pass) outline = Relaxed(outline);
  std::ranges::transform(outline, outline.begin(), Wobbled);
  return WithCornersCut(WithCornersCut(outline));
}
}  // namespace

std::vector<Outline> TraceOutlines(const std::function<bool(Vec2Int)>& inside, int smoothing) {
  const auto holds = [&inside](Vec2Int cell) {
    return std::min(cell.x, cell.y) >= -kMargin && std::max(cell.x, cell.y) < WorldRule::kGridSize + kMargin &&
           inside(cell);
  };
  std::set<std::tuple<int, int, int>> walked;
  // Goes from cell side to cell side until it is back at the first.
  const auto walk = [&](Vec2Int cell, int side) {
    Outline midpoints;
    while (walked.emplace(cell.x, cell.y, side).second) {
      midpoints.push_back(Vec2(cell) + 0.5f + Vec2(kOutward[side]) * 0.5f);
      // There are three ways on from the end of a side. With no cell ahead the line turns left
      // around this cell; with a cell ahead and another outward of that one it turns right onto
      // the latter; otherwise it goes straight on. Cells that touch only at a corner therefore get
      // separate outlines.
      const Vec2Int ahead = cell + kOutward[(side + 1) % kSides];
      if (!holds(ahead)) {
        side = (side + 1) % kSides;
      } else if (holds(ahead + kOutward[side])) {
        cell = ahead + kOutward[side];
        side = (side + kSides - 1) % kSides;
      } else {
        cell = ahead;
      }
    }
    return midpoints;
  };

  std::vector<Outline> outlines;
  WorldRule::ForEachCell(Vec2Int(-kMargin), Vec2Int(WorldRule::kGridSize + 2 * kMargin), [&](Vec2Int cell) {
    // Every outline has a lower side of some cell on it.
    if (!holds(cell) || holds(cell + kOutward[0])) return;
    // The walk is empty when an earlier one has already passed this side, so each outline is added
    // once.
    if (const Outline rough = walk(cell, 0); !rough.empty()) outlines.push_back(Rounded(rough, smoothing));
  });
  return outlines;
}

Outline Resampled(const Outline& outline, float spacing, int multiple) {
  const auto lengthOf = [&outline](std::size_t i) { return glm::distance(At(outline, i), At(outline, i + 1)); };
  float length = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) length += lengthOf(i);
  // Rounds to whole groups and adjusts the spacing to fit. A length of 10.6 with spacing 0.25 and
  // multiple 8 gives 5 groups, so 40 points 0.265 apart.
  const int count = multiple * std::max(1, RoundToInt(length / (spacing * static_cast<float>(multiple))));

  Outline even;
  std::size_t segment = 0;
  float along = 0;
  for (int i = 0; i < count; ++i, along += length / static_cast<float>(count)) {
    while (along > lengthOf(segment)) along -= lengthOf(segment++);
    even.push_back(MoveTowards(At(outline, segment), At(outline, segment + 1), along));
  }
  return even;
}

Vec2 OutwardAt(const Outline& outline, std::size_t index) {
  // The direction from the previous point to the next one, turned a quarter clockwise below: a
  // line running right has its outside beneath it. Adding the size keeps the unsigned index from
  // dropping below zero.
  const Vec2 along = Normalized(At(outline, index + 1) - At(outline, index + outline.size() - 1));
  return {along.y, -along.x};
}

std::vector<Rect> FillRows(std::span<const Outline> outlines, float rowHeight) {
  // Where the outlines cross the middle line of each row.
  std::map<int, std::vector<float>> crossings;
  const auto firstRowAbove = [rowHeight](float y) { return static_cast<int>(std::ceil(y / rowHeight - 0.5f)); };
  for (const Outline& outline : outlines) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 from = outline[i];
      const Vec2 to = At(outline, i + 1);
      // The upper bound is excluded, so a point on a middle line is not counted twice where the
      // outline passes through it, and a level segment yields no rows and no division by zero.
      // With rows of 0.25, a segment from 0.1 to 0.6 crosses rows 0 and 1, at 0.125 and 0.375.
      for (int row = firstRowAbove(std::min(from.y, to.y)); row < firstRowAbove(std::max(from.y, to.y)); ++row) {
        const float y = (static_cast<float>(row) + 0.5f) * rowHeight;
        crossings[row].push_back(Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)));
      }
    }
  }

  std::vector<Rect> rows;
  for (auto& [row, xs] : crossings) {
    std::ranges::sort(xs);
    const float bottom = static_cast<float>(row) * rowHeight;
    // Crossings alternate between entering and leaving. Sorted values 1, 4, 6 and 9 fill 1 to 4
    // and 6 to 9, and leave the hole between.
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      rows.push_back({{xs[i], bottom}, {xs[i + 1], bottom + rowHeight}});
  }
  return rows;
}
