// The lodge on the summit of the snow mountain. It sends each guest down the slope and is paid at the bottom. It lives
// as long as that scene.
#pragma once

#include <vector>

#include "buildings/kinds/purchased_kind.h"
#include "buildings/service_building.h"

class Ski;

class B_SkiResort final : public PurchasedKind<ServiceBuilding> {
 public:
  static inline Ref<B_SkiResort> uniqueInstance;
  static constexpr std::string_view kLevelKey = "bd_sm_skiresort";
  static constexpr int kPrice = 450;
  static constexpr int spcPercentage = 2;

  B_SkiResort() : PurchasedKind(kLevelKey, kPrice) {}

  void OnCreate() override;
  void SetValueWithLevel() override;
  Vec3 GetEnterPosition() const override { return {44.5f, 50.5f, 51.5f}; }
  bool HaveEmptySlot() const override { return level > 0 && ServiceBuilding::HaveEmptySlot(); }
  void ActionGuest(Guest* guest) override;
  // The guest stays where it is, at the foot of the slope.
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  // Null when all are out.
  Ski* GetEmptySki() const;

  // The cable car and the tube rack, from level 2.
  Ref<SceneObject> rideObj;
  // Six; the last two are snow tubes.
  std::vector<Ref<Ski>> skis;

 private:
  Routine ActionAnimation(Ref<Guest> guest, Ref<Ski> ski);
};
