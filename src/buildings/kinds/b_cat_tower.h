// The playground's tower, with two dens to peep out of.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_CatTower final : public ServiceKind {
 public:
  static constexpr int diaPercentage = 3;

  void OnCreate() override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
