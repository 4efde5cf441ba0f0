// A camper van for three in the main camp. It pays in gold cones, for three exits out of every six.
#pragma once

#include "buildings/accommodation_building.h"
#include "buildings/kinds/paying_kind.h"

class B_CampCar final : public PayingKind<AccommodationBuilding> {
 public:
  void OnCreate() override;
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override { return {}; }

 private:
  bool isBlock = false;
  int blockCount = 0;
};
