// A tent for two in the cave. It has no flaps to shut.
#pragma once

#include "buildings/kinds/b_tent.h"

class B_CaveTent final : public B_Tent {
 public:
  static constexpr int spcPercentage = 6;
  static constexpr int diaPercentage = 10;

  void OnCreate() override;
  void Open() override {}
  void Close() override {}
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;
};
