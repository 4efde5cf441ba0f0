// A food stand on the playground. Its guest eats at the counter.
#pragma once

#include "buildings/kinds/service_kind.h"

struct Sprite;

class B_Store final : public ServiceKind {
 public:
  static constexpr int spcPercentage = 4;

  void OnCreate() override;
  std::string GetSaveString() const override { return SaveStringWith(storeClass); }
  void ActionGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  StoreClass storeClass = StoreClass::Popcorn;
  const Sprite* foodSpr = nullptr;
};
