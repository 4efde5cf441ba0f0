/*
 * Sets the palace's terms and lets its capacity grow with its level.
 */
#include "buildings/kinds/b_ice_palace.h"

#include "core/numeric_db.h"

B_IcePalace::B_IcePalace() : GrowingService(6) { maxEarnCount = 7; }

// Levels 0 to 2 give 3, levels 3 to 5 give 4, and from level 9 on it stays at 6.
void B_IcePalace::SetCapacity() { capacity = std::clamp(level / 3, 0, 3) + 3; }

LevelUpOffer B_IcePalace::LevelUpPrice() const { return LevelUpOffer{NumericDB::GetCost_450(level)}.Or(kIceBrick, 20); }

GuestFee B_IcePalace::Fee() const { return {.perLevel = 20, .base = 30, .percentage = spcPercentage}; }
