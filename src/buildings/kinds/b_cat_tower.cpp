/*
 * Sets up a service with two slots that share one pose, and names dia cones both in its level-up
 * offer and as its fee's prize.
 */
#include "buildings/kinds/b_cat_tower.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_CatTower::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(2);
}

void B_CatTower::PoseGuest(Guest& guest, int) { guest.CatTowerAnimation(); }

LevelUpOffer B_CatTower::LevelUpPrice() const { return {NumericDB::GetCost_CatTower(level), ConeType::kDia}; }

GuestFee B_CatTower::Fee() const {
  return {.perLevel = 20, .base = 30, .percentage = diaPercentage, .prize = ConeType::kDia};
}
