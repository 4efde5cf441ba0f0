// An igloo for two on the snow mountain. Only the big one has seats in its mouth.
#pragma once

#include "buildings/kinds/b_tent.h"

class B_Igloo final : public B_Tent {
 public:
  static constexpr int spcPercentage = 6;
  static constexpr int highSpcPercentage = 9;

  void OnCreate() override;
  std::string GetSaveString() const override { return SaveStringWith(iglooClass, iglooColor); }
  void Open() override {}
  void Close() override {}
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  IglooClass iglooClass = IglooClass::Normal;
  IglooColor iglooColor = IglooColor::Normal;
};
