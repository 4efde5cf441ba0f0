/*
 * Bathes a family, each guest at its own seat and water. EnterGuest and ExitGuest both find these
 * through PlaceOf, so the family list must stay the same between the two calls, or the wrong water
 * is switched off.
 */
#include "buildings/kinds/b_spa_villa.h"

#include "characters/guest.h"
#include "core/numeric_db.h"

void B_SpaVilla::OnCreate() {
  uniqueInstance = this;
  AccommodationBuilding::OnCreate();
  capacity = static_cast<int>(seatPos.size());
  SetValueWithLevel();
}

std::size_t B_SpaVilla::PlaceOf(const Guest* guest) const {
  const auto found = std::ranges::find(*refGuests, guest, &Ref<Guest>::Get);
  // A guest who is not in the list counts as the first.
  return found == refGuests->end() ? 0 : found - refGuests->begin();
}

void B_SpaVilla::EnterGuest(Guest* guest) {
  const std::size_t place = PlaceOf(guest);
  waterOverlay[place]->SetActive(true);
  guest->TakeSeat(*seatPos[place]);
  guest->SpaAnimation();
  ++currentGuestInside;
}

void B_SpaVilla::ExitGuest(Guest* guest) {
  --currentGuestInside;
  waterOverlay[PlaceOf(guest)]->SetActive(false);
  guest->LeaveSeat();
  Charge(guest->incomeRate);
}

LevelUpOffer B_SpaVilla::LevelUpPrice() const { return {NumericDB::GetCost_CatTower(level), ConeType::kDia}; }

GuestFee B_SpaVilla::Fee() const {
  return {.perLevel = 40, .base = 50, .percentage = diaPercentage, .prize = ConeType::kDia};
}
