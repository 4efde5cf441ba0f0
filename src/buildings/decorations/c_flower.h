// A flower, planted by the player or grown by itself. Characters walk through it. It lives until it is picked.
#pragma once

#include "buildings/decorations/collectable_building.h"

class C_Flower final : public CollectableBuilding {
 public:
  void OnCreate() override;
  void PassingReaction() override;
  std::string GetSaveString() const override { return DecorationSaveString(static_cast<int>(flowerType)); }

  FlowerType flowerType = FlowerType::Yellow;

 private:
  Routine HarvestRoutine() override;
  void DropYield() override;
};
