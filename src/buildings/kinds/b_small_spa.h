// A hot tub for one on the snow mountain.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_SmallSpa final : public ServiceKind {
 public:
  static constexpr int spcPercentage = 6;

  void OnCreate() override;
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  // The water in front of the bather.
  Ref<SceneObject> waterOverlay;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
