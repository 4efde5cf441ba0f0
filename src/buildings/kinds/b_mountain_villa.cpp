/*
 * Fills in the terms of a villa for three and takes its fee as a guest leaves.
 */
#include "buildings/kinds/b_mountain_villa.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_MountainVilla::OnCreate() {
  AccommodationBuilding::OnCreate();
  capacity = 3;
}

void B_MountainVilla::ExitGuest(Guest* guest) {
  // Charged from the leaving guest's own rate, before the base class handles the exit.
  Charge(guest->incomeRate);
  AccommodationBuilding::ExitGuest(guest);
}

LevelUpOffer B_MountainVilla::LevelUpPrice() const {
  const LevelUpOffer offer{NumericDB::GetCost_400(level)};
  return villaClass == VillaClass::S1 ? offer.Or(kPost, 80) : offer.Or(kBeam, 90);
}

GuestFee B_MountainVilla::Fee() const { return {.perLevel = 50, .base = 60, .percentage = spcPercentage}; }
