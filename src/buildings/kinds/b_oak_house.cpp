/*
 * Fills in the terms of a house for five and charges each guest by its own rate before the base
 * class handles the exit.
 */
#include "buildings/kinds/b_oak_house.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_OakHouse::OnCreate() {
  AccommodationBuilding::OnCreate();
  capacity = 5;
  costEnergyToCleaning = 2;
}

// Moves the entrance 0.8 along x from the base class's point.
Vec3 B_OakHouse::GetEnterPosition() const { return AccommodationBuilding::GetEnterPosition() + Vec3(0.8f, 0, 0); }

void B_OakHouse::ExitGuest(Guest* guest) {
  Charge(guest->incomeRate);
  AccommodationBuilding::ExitGuest(guest);
}

LevelUpOffer B_OakHouse::LevelUpPrice() const { return LevelUpOffer{NumericDB::GetCost_Oak(level)}.Or(kPlank, 30); }

GuestFee B_OakHouse::Fee() const { return {.perLevel = 30, .base = 120}; }
