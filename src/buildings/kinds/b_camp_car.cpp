/*
 * Runs a camper for three guests that earns in alternating spells.
 */
#include "buildings/kinds/b_camp_car.h"

#include "core/numeric_db.h"

void B_CampCar::OnCreate() {
  AccommodationBuilding::OnCreate();
  capacity = 3;
}

// Counting from zero, exits 1 to 3 pay level + 1 each and the third sets the block; exits 4 to 6
// pay nothing here, and the sixth lifts it.
void B_CampCar::ExitGuest(Guest* guest) {
  if (isBlock) {
    isBlock = --blockCount > 0;
  } else {
    EarnMoney(level + 1, false);
    isBlock = ++blockCount >= capacity;
  }
  AccommodationBuilding::ExitGuest(guest);
}

LevelUpOffer B_CampCar::LevelUpPrice() const { return {NumericDB::GetCost_Car(level)}; }
