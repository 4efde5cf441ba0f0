/*
 * Seats, poses and charges guests for the service kinds, which supply PoseGuest.
 */
#include "buildings/kinds/service_kind.h"

#include "characters/guest.h"

void ServiceKind::MakeSlots(int inUse, int atMost) {
  capacity = inUse;
  capacityMax = atMost;
  serviceGuest.resize(atMost);
}

// A guest without a slot counts as slot 0, so the result is never negative.
int ServiceKind::SlotOf(const Guest* guest) const { return std::max(GetGuestServiceIndex(guest), 0); }

void ServiceKind::ActionGuest(Guest* guest) {
  // Without seats the guest is hidden and PoseGuest is not called.
  if (seatPos.empty()) {
    guest->HideAnimation();
    return;
  }
  const int slot = SlotOf(guest);
  guest->TakeSeat(*seatPos[slot]);
  PoseGuest(*guest, slot);
}

void ServiceKind::ExitGuest(Guest* guest) {
  guest->LeaveSeat();
  ServiceBuilding::ExitGuest(guest);
  guest->ShowAnimation();
  Charge(guest->incomeRate);
}
