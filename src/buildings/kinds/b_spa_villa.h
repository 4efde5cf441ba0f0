// The bath house of the snow mountain, whose family of three rests in the hot spring. It lives as long as that scene.
#pragma once

#include <array>

#include "buildings/accommodation_building.h"
#include "buildings/kinds/purchased_kind.h"

class B_SpaVilla final : public PurchasedKind<AccommodationBuilding> {
 public:
  static inline Ref<B_SpaVilla> uniqueInstance;
  static constexpr std::string_view kLevelKey = "bd_sm_spavilla";
  static constexpr int kPrice = 400;
  static constexpr int diaPercentage = 8;
  // Where a guest stands before and after the bath.
  static constexpr Vec2 kPoolSide{5.5f, 42.5f};

  B_SpaVilla() : PurchasedKind(kLevelKey, kPrice) {}

  void OnCreate() override;
  Vec3 GetEnterPosition() const override { return {5.5f, 38.5f, 38.5f}; }
  void EnterGuest(Guest* guest) override;
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  // Bought, and free for a family.
  bool IsOpen() const { return level > 0 && IsEmpty(); }

  // Both by the guest's place in its family.
  std::array<Ref<SceneObject>, 3> seatPos;
  std::array<Ref<SceneObject>, 3> waterOverlay;
  int currentGuestInside = 0;

 private:
  std::size_t PlaceOf(const Guest* guest) const;
};
