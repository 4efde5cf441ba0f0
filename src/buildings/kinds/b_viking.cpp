#include "buildings/kinds/b_viking.h"

#include "characters/guest.h"
#include "core/numeric_db.h"
#include "core/time_manager.h"
#include "platform/tween/animator.h"

void B_Viking::OnCreate() {
  ServiceKind::OnCreate();
  MakeSlots(4);
}

void B_Viking::ActionGuest(Guest* guest) {
  guest->serviceWaiting = true;
  guest->TakeSeat(*seatPos[seatingGuestCount]);
  guest->SetDirection(seatingGuestCount % 2 == 0 ? AnimationDirection::Left : AnimationDirection::Right);
  guest->SeeSawAnimation();
  if (!waiting.IsRunning()) waiting = StartRoutine(WaitingRoutine());
  if (++seatingGuestCount == capacity) StartRoutine(Working());
}

// With seats to spare, it leaves once nobody is on the way to it.
Routine B_Viking::WaitingRoutine() {
  do {
    co_await WaitForWorldTime(30);
  } while (seatingGuestCount != std::ranges::count_if(serviceGuest, &Ref<Guest>::Get));
  StartRoutine(Working());
}

Routine B_Viking::Working() {
  waiting.Stop();
  isWorking = true;
  swingAnimator->Play("Swing");
  co_await WaitForWorldTime(kRideSeconds);
  swingAnimator->Play("None");

  float incomeRates = 0;
  for (Guest* rider : serviceGuest) {
    if (!rider) continue;
    incomeRates += rider->incomeRate;
    ExitGuest(rider);
  }
  Charge(incomeRates / static_cast<float>(seatingGuestCount));
  isWorking = false;
  seatingGuestCount = 0;
}

void B_Viking::ExitGuest(Guest* guest) {
  guest->EndRide();
  // Not the seat kinds' exit, which pays each guest: a ride is paid once, for all its riders together.
  ServiceBuilding::ExitGuest(guest);  // NOLINT(bugprone-parent-virtual-call)
}

LevelUpOffer B_Viking::LevelUpPrice() const { return {NumericDB::GetCost_Viking(level), ConeType::kDia}; }

GuestFee B_Viking::Fee() const {
  return {.perLevel = 50, .base = 200, .percentage = diaPercentage, .prize = ConeType::kDia};
}
