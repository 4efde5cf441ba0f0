// Vectors, rectangles and the small arithmetic helpers that everything shares.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr Vec3 ToVec3(Vec2 point, float z = 0) { return {point.x, point.y, z}; }

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Unlike std::clamp it is defined when low > high.
template <class T>
constexpr T Clamp(T value, T low, T high) {
  // The low bound is tested first, so with crossed bounds Clamp(5, 8, 3) gives 8 and Clamp(9, 8,
  // 3) gives 3.
  return value < low ? low : (value > high ? high : value);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
  // A t outside 0 to 1 runs past the ends: from 10 to 20 at 1.5 gives 25.
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// The direction of a vector; zero for a vector too short to have one.
template <class V>
V Normalized(V vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : V(0);
}

template <class V>
V MoveTowards(V from, V to, float step) {
  // A step of 2 from (0, 0) toward (3, 4) covers 2/5 of the way and gives (1.2, 1.6). The last
  // step lands exactly on the target. The test for zero distance matters for a negative step,
  // which would otherwise divide by zero.
  const float distance = glm::distance(from, to);
  return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

// The helpers below widen to 64 bits before they calculate, because the sum, difference or product
// of two ints fits there and can then be cut to the int limits.
constexpr int Saturate(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }
constexpr int SaturatingSub(int a, int b) { return Saturate(std::int64_t{a} - b); }
constexpr int SaturatingMul(int a, int b) { return Saturate(std::int64_t{a} * b); }
// The value doubled that many times.
constexpr int SaturatingDoubled(int value, int times) {
  // Capping at 31 loses nothing: 1 doubled 31 times is already past the int maximum, and the
  // product still fits 64 bits. A negative count leaves the value as it is.
  return Saturate(value * (std::int64_t{1} << Clamp(times, 0, 31)));
}

// Cuts toward zero and stops at the 32-bit limits; not-a-number gives 0.
constexpr int Truncate(float value) {
  // Only not-a-number differs from itself. The clamp comes before the conversion, which is
  // undefined for a float too large for 64 bits.
  return value != value ? 0 : Saturate(static_cast<std::int64_t>(std::clamp(value, -4e9f, 4e9f)));
}

// Nothing sorts the corners, so callers must keep min at or below max on both axes.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) * 0.5f; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  // Touching edges do not count here, though Contains includes them: spans 0 to 1 and 1 to 2 both
  // contain 1 but do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && max.x > other.min.x && min.y < other.max.y && max.y > other.min.y;
  }
  // For rectangles that lie apart, min ends up beyond max and Size is negative, so check Overlaps
  // first.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // The smallest rectangle around both, including any gap between them.
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};
