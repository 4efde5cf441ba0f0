/*
 * Serves one guest at a time, who eats without taking a seat, and prices the next level by the
 * kind of stand.
 */
#include "buildings/kinds/b_store.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_Store::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(1);
  maxEarnCount = 10;
}

void B_Store::ActionGuest(Guest* guest) { guest->EatAnimation(foodSpr); }

LevelUpOffer B_Store::LevelUpPrice() const {
  const int rank = static_cast<int>(storeClass);
  // Each step in StoreClass adds 200 cones, and the signs' item ids must follow the same order.
  const LevelUpOffer offer{NumericDB::GetCost_350(level) + 200 * rank};
  if (level == 1) return offer.Or(Item(kPopcornSign + rank, 1));
  if (storeClass == StoreClass::Hotdog) return IsAtOddLevel() ? offer.Or(kNails, 100) : offer.Or(kBeam, 90);
  return IsAtOddLevel() ? offer.Or(kBolt, 100) : offer.Or(kIronPlate, 140);
}

GuestFee B_Store::Fee() const { return {.perLevel = 10, .base = 15, .percentage = spcPercentage}; }
