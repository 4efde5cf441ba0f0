// Answers the cooking, crafting, building and research recipes. One for each camp scene; the tables are constant.
//
// A key is 100 times the panel's tab plus the position in it, or in a side camp 1000 times the camp plus the position.
#pragma once

#include "items/recipes.h"
#include "platform/scene/scene_component.h"

enum class BuildingObjectType;

class RecipeManager final : public SceneComponent {
 public:
  static inline Ref<RecipeManager> instance;

  void OnCreate() override { instance = this; }

  // An unknown key is logged as an error and gives a recipe that makes nothing.
  static CraftRecipe GetCookingRecipe(int index);
  static CraftRecipe GetCraftingRecipe(int index);
  // An unknown key gives a small tent that takes no materials.
  static BuildRecipe GetBuildingRecipe(int index);
  // The recipe that a demolition refunds from. `buildingClass` is 1 for a big tent.
  static BuildRecipe GetBuildingRecipe(BuildingObjectType bType, int buildingClass);
  static ResearchRecipe GetResearchRecipe(int index, int currentLevel);
};
