#include "buildings/kinds/guest_fee.h"

#include "platform/system/math.h"
#include "platform/system/random.h"

int GuestFee::PineCones(float incomeRate, int level) const {
  // Rounded down before times: 41.6 cones become 41, and a double fee is 82, not 83.
  return times * Truncate(std::abs(incomeRate) * static_cast<float>(perLevel * level + base));
}

bool GuestChanceRoll(int percentage, int level) {
  // A percentage of 4 gives 4 at level 1, 5 at level 2 and 6 at level 5.
  const int chance = percentage + level / 2;
  return Random::Value() < static_cast<float>(chance) * 0.01f;
}
