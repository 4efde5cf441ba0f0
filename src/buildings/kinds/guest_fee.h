// What a guest pays on leaving a building: pine cones by the level or, now and then, one rarer cone instead.
#pragma once

#include "core/cone_type.h"

struct GuestFee {
  int PineCones(float incomeRate, int level) const;

  int perLevel = 0;
  int base = 0;
  // The chance of the rarer cone at level 1; 0 for a kind that never pays one.
  int percentage = 0;
  int prize = ConeType::kGold;
  // Applied after the rounding.
  int times = 1;
};

// The chance grows by one in a hundred at every second level.
bool GuestChanceRoll(int percentage, int level);
