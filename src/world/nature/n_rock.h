// Rocks, broken with a mattock. They only shake while they are worked.
#pragma once

#include "world/nature/nature_object.h"

class N_Rock : public NatureObject {
 public:
  N_Rock() : NatureObject(RockTraits(1)) {}

 protected:
  using NatureObject::NatureObject;
  static Traits RockTraits(float requireTime);

  Routine CollectAnimation() override;
  void DropYield() override;
};

enum class RockSpecies { Normal, Iron, Silver, Dia };

class N_CaveRock final : public N_Rock {
 public:
  N_CaveRock() : N_Rock(OfSideCamp(RockTraits(5))) {}

  RockSpecies species = RockSpecies::Normal;

 private:
  void DropYield() override;
  void DropOre() const;
};
