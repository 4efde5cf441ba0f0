/*
 * Fills in the terms of a tent by its class: the big one names dia cones in both offer and fee,
 * any other in neither.
 */
#include "buildings/kinds/b_cave_tent.h"

#include "core/numeric_db.h"

void B_CaveTent::OnCreate() {
  B_Tent::OnCreate();
  // Set after the base class's OnCreate, so that this value is the one that stands.
  capacity = 2;
}

LevelUpOffer B_CaveTent::LevelUpPrice() const {
  if (tentClass == TentClass::Big) return {NumericDB::GetCost_CatTower(level), ConeType::kDia};
  return LevelUpOffer{NumericDB::GetCost_300(level)}.Or(kPost, 80);
}

GuestFee B_CaveTent::Fee() const {
  if (tentClass == TentClass::Big)
    return {.perLevel = 40, .base = 80, .percentage = diaPercentage, .prize = ConeType::kDia};
  return {.perLevel = 30, .base = 50, .percentage = spcPercentage};
}
