/*
 * Sets up a bed with a single guest slot, and prices its stays and level-ups.
 */
#include "buildings/kinds/b_bed.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_Bed::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(1);
}

void B_Bed::PoseGuest(Guest& guest, int) { guest.BedAnimation(); }

LevelUpOffer B_Bed::LevelUpPrice() const {
  const LevelUpOffer offer{NumericDB::GetCost_400(level)};
  // Tested first, as an exception to the stone and beam rule below.
  if (bedClass == BedClass::CaveBed3 && level == 3) return offer.Or(Item(kCotton, 40));
  return IsAtOddLevel() ? offer.Or(kStone, 20) : offer.Or(kBeam, 90);
}

GuestFee B_Bed::Fee() const { return {.perLevel = 25, .base = 45, .percentage = spcPercentage}; }
