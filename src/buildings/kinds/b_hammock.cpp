/*
 * Sets up a service with a single slot; seating a guest there starts both the guest's pose and the
 * swinging of the hammock.
 */
#include "buildings/kinds/b_hammock.h"

#include "characters/guest.h"
#include "core/numeric_db.h"
#include "platform/tween/animator.h"

void B_Hammock::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(1);
}

void B_Hammock::PoseGuest(Guest& guest, int) {
  guest.HammockAnimation();
  swingAnimator->Play("Swing");
}

LevelUpOffer B_Hammock::LevelUpPrice() const {
  return LevelUpOffer{NumericDB::GetCost_Hammock(level), ConeType::kPine}.Or(kRope, 50);
}

GuestFee B_Hammock::Fee() const { return {.perLevel = 5, .base = 10}; }
