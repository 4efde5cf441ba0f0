// What grows back in each camp, how often and how much of it. Constant data.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "world/world.h"

struct RegenKind {
  // One of the things that a kind can grow. A draw that no sprout claims grows nothing.
  struct Sprout {
    // Without the camp's offset.
    int code;
    float chance;
    // What the placement test asks for.
    Vec2Int footprint{1, 1};
  };

  // Every camp's, in the order their routines start.
  static std::span<const RegenKind> All();

  // Null when nothing grows this time.
  const Sprout* Draw() const;
  bool Grows(int code) const;

  World::WorldType camp;
  // The preference that holds how many of its slots are filled.
  std::string_view countKey;
  int cap;
  float seconds;
  std::vector<Sprout> sprouts;
};
