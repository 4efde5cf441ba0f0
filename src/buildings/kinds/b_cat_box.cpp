/*
 * Sets up a service with a single slot, seats its guest in the spa pose, and switches the item in
 * its level-up offer by odd level.
 */
#include "buildings/kinds/b_cat_box.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_CatBox::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(1);
}

void B_CatBox::PoseGuest(Guest& guest, int) { guest.SpaAnimation(); }

LevelUpOffer B_CatBox::LevelUpPrice() const {
  const LevelUpOffer offer{NumericDB::GetCost_300(level)};
  return IsAtOddLevel() ? offer.Or(kPaper, 60) : offer.Or(kBeam, 90);
}

GuestFee B_CatBox::Fee() const { return {.perLevel = 20, .base = 30, .percentage = spcPercentage}; }
