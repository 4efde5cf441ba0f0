// A 2D transform: two axes and an origin.
#pragma once

#include "platform/system/math.h"

// Carries points from an inner space to an outer one by weighing two axis vectors and adding an
// origin. Direction leaves the origin out, and Point, Inverse and the product are built on it.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    // Scale applies before rotation: 90 degrees with scale (2, 3) gives axes of about (0, 2) and
    // (-3, 0).
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
  }

  Vec2 Direction(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
  Vec2 Point(Vec2 p) const { return origin + Direction(p); }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // A rectangle of 4 by 2 turned by 90 degrees gets bounds of 2 by 4.
    return Rect::Around(Point(rect.Centre()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                               std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }

  // A transform squashed flat has no inverse; it then takes every point to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    // Needs the inverted axes already in place. For scale 2 and origin (6, 0) they are halves, and
    // the origin becomes (-3, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  bool operator==(const Affine&) const = default;

  // The result applies `inner` first, then this transform.
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
};
