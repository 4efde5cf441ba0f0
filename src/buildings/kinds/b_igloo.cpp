/*
 * Fills in the terms of an igloo from two separate traits: its class sets the price and the fee,
 * and its colour picks the brick in the offer.
 */
#include "buildings/kinds/b_igloo.h"

#include "core/numeric_db.h"

void B_Igloo::OnCreate() {
  B_Tent::OnCreate();
  capacity = 2;
}

LevelUpOffer B_Igloo::LevelUpPrice() const {
  const int price = iglooClass == IglooClass::Big ? NumericDB::GetCost_350(level) : NumericDB::GetCost_300(level);
  return LevelUpOffer{price}.Or(iglooColor == IglooColor::Ice ? kIceBrick : kSnowBrick, 30);
}

GuestFee B_Igloo::Fee() const {
  if (iglooClass == IglooClass::Big) return {.perLevel = 40, .base = 50, .percentage = highSpcPercentage};
  return {.perLevel = 30, .base = 50, .percentage = spcPercentage};
}
