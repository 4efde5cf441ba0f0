/*
 * Sets the texts and prices of the indoor houses, whose capacity rises at even levels.
 */
#include "buildings/kinds/indoor_site.h"

#include "core/numeric_db.h"

std::string IndoorSite::LevelUpExplainText() const {
  // Only the step from an odd level adds a guest: level 3 holds 3 and level 4 holds 4.
  if (!IsAtOddLevel()) return GrowingService::LevelUpExplainText();
  return LevelUpText(LevelUpPattern::GainWithFigures, level + 1, GainText(LevelUpGain::MoreGuests),
                     CapacityGainText(capacity));
}

LevelUpOffer IndoorSite::LevelUpPrice() const { return LevelUpOffer{NumericDB::GetCost_Cafe(level)}.Or(kPlank, 25); }

GuestFee IndoorSite::Fee() const { return {.perLevel = 20, .base = 30}; }
