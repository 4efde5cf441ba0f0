// A box for one to sit in, on the playground.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_CatBox final : public ServiceKind {
 public:
  static constexpr int spcPercentage = 4;

  void OnCreate() override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
