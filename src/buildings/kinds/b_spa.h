// The hot spring on its fixed site in the main camp. Level 2 adds a house to lie in, level 3 a statue and a third
// bather.
#pragma once

#include <array>

#include "buildings/kinds/growing_service.h"

class B_Spa final : public GrowingService {
 public:
  B_Spa() : GrowingService(4) {}

  void LetsBuild() override;
  void OnBuildEnd() override;
  Vec3 GetEnterPosition() const override;
  std::string LevelUpExplainText() const override;
  void ExitGuest(Guest* guest) override;
  void SetCapacity() override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  Ref<SceneObject> statueObject;
  Ref<SceneObject> houseObject;
  // The water in front of each bather.
  std::array<Ref<SceneObject>, 3> waterOverlay;

 private:
  void PoseGuest(Guest& guest, int slot) override;
  bool IsOnFixedSite() const override { return true; }
  // Null for the slot in the house.
  SceneObject* WaterOf(int slot) const;
};
