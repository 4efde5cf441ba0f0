/*
 * Sets the final yields of three kinds gathered without felling, built on the shared repeat and
 * luck rolls.
 */
#include "world/nature/n_leaves.h"

void N_Leaves::DropYield() {
  Repeat(4, [this] {
    if (OneIn(5)) Drop(kStone);
    Drop(kGrass);
  });
  if (RollBonus(5)) Drop(kCatnip);
}

void N_Playground::DropYield() {
  Repeat(3, [this] {
    // For corn, a golden one takes both rolls: 1 in 3, then 1 in 20, so 1 pass in 60.
    if (OneIn(3)) Drop(pgSpecies == PGSpecies::Sunflower ? kSunflowerSeeds : (OneIn(20) ? kGoldenCorn : kCorn));
    Drop(kGrass);
  });
}

void N_Snow::DropYield() {
  Repeat(2, [this] { Drop(kSnow); });
  if (RollBonus(16)) Drop(kSnow);
}
