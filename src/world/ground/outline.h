// Turns a set of cells into rounded shapes, so that no bank or path shows the grid that it was drawn on.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/system/math.h"

// A closed line with the inside on its left.
using Outline = std::vector<Vec2>;

// The outlines of the cells that are `inside`, followed a little way beyond the map's edge. More `smoothing` gives
// longer curves, which stray further from the cells.
std::vector<Outline> TraceOutlines(const std::function<bool(Vec2Int)>& inside, int smoothing);
// The same line through evenly spaced points, about `spacing` apart and a multiple of `multiple` in number.
Outline Resampled(const Outline& outline, float spacing, int multiple);
// The unit vector that points out of the shape at that point.
Vec2 OutwardAt(const Outline& outline, std::size_t index);
// Rectangles that cover the inside, to within half of `rowHeight`.
std::vector<Rect> FillRows(std::span<const Outline> outlines, float rowHeight);
