/*
 * Hands a start or a lodging on to every member and, in the morning, counts the day and asks the
 * manager to see the family out.
 */
#include "characters/family.h"

#include "characters/guest.h"
#include "characters/guest_manager.h"

void Family::Init() {
  for (const Ref<Guest>& member : members) member->Init();
}

void Family::SetHome(Ref<AccommodationBuilding> lodging) {
  home = lodging;
  for (const Ref<Guest>& member : members) member->SetHome(lodging);
}

void Family::OnMorning() {
  ++accumulatedDay;
  // shared_from_this needs a shared_ptr that already owns the family.
  GuestManager::instance->ExitFamilyWithDelay(shared_from_this());
}
