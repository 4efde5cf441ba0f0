// Wild trees, felled with an axe. Leaves fall from them while they are worked.
#pragma once

#include "world/nature/nature_object.h"
#include "world/nature/tree_species.h"

class N_Tree : public NatureObject {
 public:
  N_Tree() : N_Tree(TreeTraits(10, 2)) {}

  TreeSpecies species = TreeSpecies::Normal;

 protected:
  explicit N_Tree(const Traits& traits) : NatureObject(traits) { hasCanopy = true; }
  static Traits TreeTraits(float requireTime, int costEnergy);

  Routine CollectAnimation() override;
  void DropWhileWorked() override;
  void DropYield() override;
};

class N_SnowTree final : public N_Tree {
 public:
  N_SnowTree() : N_Tree(OfSideCamp(TreeTraits(6, 1))) {}

 private:
  void DropYield() override;
};
