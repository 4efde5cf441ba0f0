/*
 * Holds the table of what regrows in each camp and picks from one of its rows by weight. The
 * helpers build the sprout lists that several rows share, and their codes become map object codes
 * only once the camp's offset is added.
 */
#include "world/regen_kinds.h"

#include "platform/system/random.h"

namespace {
using enum World::WorldType;
using Sprouts = std::vector<RegenKind::Sprout>;

constexpr Vec2Int kWide{2, 1};
constexpr Vec2Int kSquare{2, 2};

Sprouts Trees(int pine, int apple) { return {{apple, 0.05f}, {pine, 0.95f}}; }

// Yellow, red, blue and the rare moonflower have codes in a row.
Sprouts Flowers(int yellow) { return {{yellow, 0.2f}, {yellow + 1, 0.2f}, {yellow + 2, 0.2f}, {yellow + 3, 0.05f}}; }

Sprouts WeedsAndLeaves() {
  // One wide sprout at 0.2 and five square ones at 0.16 add up to 1, so a draw from this list
  // yields something each time.
  Sprouts sprouts{{10, 0.2f, kWide}};
  for (int weed = 1; weed <= 5; ++weed) sprouts.push_back({weed, 0.16f, kSquare});
  return sprouts;
}
}  // namespace

std::span<const RegenKind> RegenKind::All() {
  // Built on the first call and kept for the whole run, so pointers to its rows stay valid in the
  // regrowth routines.
  static const RegenKind kKinds[] = {
      {Main, "rg_flower", 3, 40, Flowers(11)},
      {Main, "rg_tree", 10, 66, Trees(8, 15)},
      {Main, "rg_weed", 5, 20, WeedsAndLeaves()},
      {Main, "rg_rock", 4, 54, {{6, 0.5f}, {7, 0.5f}}},
      {Main, "rg_berry", 2, 88, {{9, 1, kWide}}},
      {Cave, "rg_cv_spcrock", 3, 40, {{5, 1 / 9.0f}, {3, 6 / 9.0f}, {4, 2 / 9.0f}}},
      {Cave, "rg_cv_rock", 6, 30, {{1, 0.5f}, {2, 0.5f}}},
      {Playground, "rg_pg_flower", 3, 40, Flowers(7)},
      {Playground, "rg_pg_tree", 6, 66, Trees(1, 4)},
      {Playground, "rg_pg_weed", 2, 40, {{3, 1, kWide}}},
      {Playground, "rg_pg_berry", 2, 88, {{2, 1, kWide}}},
      {Playground, "rg_pg_playground", 6, 40, {{5, 0.5f, kWide}, {6, 0.5f, kWide}}},
      {SnowMountain, "rg_sm_snowtree", 7, 66, {{3, 1}}},
      {SnowMountain, "rg_sm_snowweed", 7, 45, {{4, 1}}},
      {SnowMountain, "rg_sm_snow", 12, 30, {{1, 0.5f}, {2, 0.5f}}},
  };
  return kKinds;
}

const RegenKind::Sprout* RegenKind::Draw() const {
  // So that chances which add up to 1 leave no gap at the top of the draw.
  constexpr float kRounding = 1e-6f;
  // Each chance is taken off the draw until it runs out. With flowers, 0.5 goes to 0.3, 0.1 and
  // -0.1, which picks the third; 0.7 still has 0.05 left after all four, so nothing grows.
  float draw = Random::Value();
  for (const Sprout& sprout : sprouts) {
    draw -= sprout.chance;
    if (draw < kRounding) return &sprout;
  }
  return nullptr;
}

bool RegenKind::Grows(int code) const { return std::ranges::count(sprouts, code, &Sprout::code) > 0; }
