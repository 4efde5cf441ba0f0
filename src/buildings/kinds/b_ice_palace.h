// A palace on the snow mountain that three to six guests visit indoors.
#pragma once

#include "buildings/kinds/growing_service.h"

class B_IcePalace final : public GrowingService {
 public:
  static constexpr int spcPercentage = 7;

  B_IcePalace();

  void SetCapacity() override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;
};
