/*
 * Runs a service for one guest, whose seating starts the swing and whose exit ends it.
 */
#include "buildings/kinds/b_see_saw.h"

#include "characters/guest.h"
#include "core/numeric_db.h"
#include "platform/tween/animator.h"

void B_SeeSaw::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(1);
}

void B_SeeSaw::PoseGuest(Guest& guest, int) {
  guest.SetDirection(AnimationDirection::Left);
  guest.SeeSawAnimation();
  swingAnimator->Play("Swing");
}

void B_SeeSaw::ExitGuest(Guest* guest) {
  // With a single slot, a leaving guest means an empty seat, so the swing can end without a look
  // at other guests.
  swingAnimator->Play("None");
  ServiceKind::ExitGuest(guest);
}

LevelUpOffer B_SeeSaw::LevelUpPrice() const {
  const LevelUpOffer offer{NumericDB::GetCost_300(level)};
  return IsAtOddLevel() ? offer.Or(kBeam, 90) : offer.Or(kBolt, 100);
}

GuestFee B_SeeSaw::Fee() const { return {.perLevel = 20, .base = 30, .percentage = spcPercentage}; }
