// A chalet for three on the snow mountain.
#pragma once

#include "buildings/accommodation_building.h"
#include "buildings/kinds/paying_kind.h"

class B_MountainVilla final : public PayingKind<AccommodationBuilding> {
 public:
  static constexpr int spcPercentage = 12;

  void OnCreate() override;
  // Saves the class along with the rest, as it cannot be worked out from the level.
  std::string GetSaveString() const override { return SaveStringWith(villaClass); }
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  // Decides the item in the level-up offer: posts for S1, beams for any other class.
  VillaClass villaClass = VillaClass::S1;
};
