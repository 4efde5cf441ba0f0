// A spring rider on the playground, which rocks while a guest sits on it.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_SeeSaw final : public ServiceKind {
 public:
  static constexpr int spcPercentage = 4;

  void OnCreate() override;
  std::string GetSaveString() const override { return SaveStringWith(seeSawWorld, seeSawClass); }
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  SeeSawWorld seeSawWorld = SeeSawWorld::Playground;
  SeeSawClass seeSawClass = SeeSawClass::SeeSawP1;
  Ref<Animator> swingAnimator;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
