/*
 * Rolls a bush's drops: a swing gives grass and sometimes a berry, and the harvest repeats that
 * roll.
 */
#include "world/nature/n_berry_bush.h"

void N_BerryBush::DropWhileWorked() {
  if (OneIn(3)) Drop(kBerry);
  Drop(kGrass);
}

void N_BerryBush::DropYield() {
  Drop(kBerry);
  Repeat(4, [this] { DropWhileWorked(); });
  if (RollBonus(1)) Drop(kBerry);
}
