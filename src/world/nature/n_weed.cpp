/*
 * Handles the sway of weeds and their yields. The snow kind inherits the sway but has its own
 * drops.
 */
#include "world/nature/n_weed.h"

#include "platform/system/random.h"
#include "platform/tween/animator.h"

NatureObject::Traits N_Weed::WeedTraits(Vec2Int footprint) {
  return {.objectType = NatureObjectType::Weed, .footprint = footprint, .requireTime = 3};
}

void N_Weed::PassingReaction() {
  // Someone still walking through must not restart a sway already playing.
  if (Object().GetInChildren<Animator>()->State() != "Pass") PlayState("Pass");
}

void N_Weed::DropYield() {
  Repeat(4, [this] { Drop(kGrass); });
  // The integer range leaves out its upper end, so the 1 lets barley seed be drawn.
  if (RollBonus(10)) Drop(Random::Range(int{kSweetPotatoSeed}, kBarleySeed + 1));
}

void N_SnowWeed::DropYield() {
  const auto searchForBerries = [this] {
    if (Random::Value() < 0.07f) Drop(kFrostberry);
  };
  Drop(kSnow);
  Repeat(3, searchForBerries);
  if (RollBonus(16)) searchForBerries();
}
