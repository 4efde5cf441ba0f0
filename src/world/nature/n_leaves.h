// What is raked up or picked: fallen leaves, the playground's wild crops and the mountain's snow piles.
#pragma once

#include "world/nature/nature_object.h"

class N_Leaves : public NatureObject {
 public:
  N_Leaves() : NatureObject({.objectType = NatureObjectType::Leaves, .footprint = {2, 1}}) {}

 protected:
  using NatureObject::NatureObject;

  void DropYield() override;
};

enum class PGSpecies { Sunflower, Corn };

class N_Playground final : public N_Leaves {
 public:
  N_Playground() : N_Leaves(OfSideCamp({.objectType = NatureObjectType::Playground})) {}

  PGSpecies pgSpecies = PGSpecies::Sunflower;

 private:
  void DropYield() override;
};

class N_Snow final : public N_Leaves {
 public:
  N_Snow() : N_Leaves(OfSideCamp({.objectType = NatureObjectType::Snow, .tool = std::nullopt, .requireTime = 2})) {}

 private:
  void DropWhileWorked() override { Drop(kSnowball); }
  void DropYield() override;
};
