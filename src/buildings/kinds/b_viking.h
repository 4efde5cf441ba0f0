// The playground's swing ship. It gathers up to four guests, swings them together and is paid once for the ride.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_Viking final : public ServiceKind {
 public:
  static constexpr int diaPercentage = 10;
  // In world-seconds.
  static constexpr float kRideSeconds = 24;

  void OnCreate() override;
  bool HaveEmptySlot() const override { return !isWorking && ServiceKind::HaveEmptySlot(); }
  void ActionGuest(Guest* guest) override;
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  Ref<Animator> swingAnimator;
  int seatingGuestCount = 0;
  bool isWorking = false;

 private:
  Routine WaitingRoutine();
  Routine Working();

  RoutineHandle waiting;
};
