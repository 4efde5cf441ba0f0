/*
 * Seats two guests face to face and varies the level-up material by world, table and level.
 */
#include "buildings/kinds/b_table.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_Table::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(2);
}

void B_Table::PoseGuest(Guest& guest, int slot) {
  guest.SetDirection(slot == 0 ? AnimationDirection::Right : AnimationDirection::Left);
  guest.SeatAnimation();
}

LevelUpOffer B_Table::LevelUpPrice() const {
  const LevelUpOffer offer{NumericDB::GetCost_350(level)};
  if (tableWorld == TableWorld::Playground) return IsAtOddLevel() ? offer.Or(kPipe, 120) : offer.Or(kIronPlate, 140);
  // Tested before the odd levels, or level 5 would ask for stone. The two lanterns do not depend
  // on the price.
  if (tableClass != TableClass::CaveTable1 && level == 5) return offer.Or(Item(kLantern, 2));
  return IsAtOddLevel() ? offer.Or(kStone, 20) : offer.Or(kPipe, 120);
}

GuestFee B_Table::Fee() const { return {.perLevel = 15, .base = 20, .percentage = spcPercentage}; }
