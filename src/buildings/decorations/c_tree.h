// A tree that the player has planted. It lives until it is felled.
#pragma once

#include "buildings/decorations/collectable_building.h"
#include "world/nature/tree_species.h"

class C_Tree final : public CollectableBuilding {
 public:
  // Records count the species from here.
  static constexpr TreeSpecies kFirstPlanted = TreeSpecies::SakuraR;

  C_Tree() { hasCanopy = true; }

  void OnCreate() override;
  std::string GetSaveString() const override;

  TreeSpecies species = kFirstPlanted;

 private:
  Routine HarvestRoutine() override;
  void DropYield() override;
  void DropLogOrSyrup() const;
};
