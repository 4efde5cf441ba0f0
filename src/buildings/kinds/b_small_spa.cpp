/*
 * Seats one guest in the tub and shows the water only while it bathes: PoseGuest switches the
 * water on, and ExitGuest switches it off before the shared exit takes the fee.
 */
#include "buildings/kinds/b_small_spa.h"

#include "characters/guest.h"
#include "core/numeric_db.h"
#include "platform/scene/scene_object.h"

void B_SmallSpa::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(1);
}

void B_SmallSpa::PoseGuest(Guest& guest, int) {
  waterOverlay->SetActive(true);
  guest.SpaAnimation();
}

void B_SmallSpa::ExitGuest(Guest* guest) {
  waterOverlay->SetActive(false);
  ServiceKind::ExitGuest(guest);
}

LevelUpOffer B_SmallSpa::LevelUpPrice() const { return LevelUpOffer{NumericDB::GetCost_350(level)}.Or(kBeam, 90); }

GuestFee B_SmallSpa::Fee() const { return {.perLevel = 20, .base = 40, .percentage = spcPercentage}; }
