// A house for five in a hollow oak, in the main camp.
#pragma once

#include "buildings/accommodation_building.h"
#include "buildings/kinds/paying_kind.h"

class B_OakHouse final : public PayingKind<AccommodationBuilding> {
 public:
  void OnCreate() override;
  Vec3 GetEnterPosition() const override;
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;
};
