// A hammock for one in the main camp.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_Hammock final : public ServiceKind {
 public:
  void OnCreate() override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  Ref<Animator> swingAnimator;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
