// What a piece of work takes and gives. Recipes are plain values that belong to whoever looked them up.
#pragma once

#include <optional>
#include <string>

#include "items/item_bundle.h"
#include "platform/scene/callback.h"

class BuildingObject;
class Collectable;
enum class PlacableObjectID;

// Cooking at the kitchen or crafting at the workshop.
struct CraftRecipe {
  // Rescales materials, output, time and energy to a batch of `amount`, whatever the batch was before.
  void MultiplyBy(int amount);
  int MultipliedValue() const { return multipliedValue; }

  // True in a worker's own copy while the worker is producing it.
  bool nowCrafting = false;
  bool isCooking = false;
  std::string outputName = {};
  ItemBundle requireMaterials = {};
  // Lent for the job, not used up. One serves any batch.
  std::optional<Item> requireTool = {};
  Item output = {};
  float requireTime = 0;
  int costEnergy = 0;
  // 0 counts as 1.
  int multipliedValue = 0;
};

// Putting up one placeable object.
struct BuildRecipe {
  std::string outputName = {};
  std::string outputExplain = {};
  ItemBundle requireMaterials = {};
  std::optional<Item> requireTool = {};
  // Set by the building that takes the recipe.
  Ref<BuildingObject> output = {};
  PlacableObjectID outputId = {};
  float requireTime = 0;
  int costEnergy = 0;
  // The price that may be paid instead of the materials, in pine cones or gold cones.
  bool isPineCone = false;
  int costCone = 0;
  bool userChoosePurchase = false;
};

// One harvest. The harvestable object fills it in.
struct CollectRecipe {
  std::optional<Item> requireTool = {};
  Ref<Collectable> target = {};
  float requireTime = 0;
  int costEnergy = 0;
};

// The step of one research line from `researchLevel` to the next level.
struct ResearchRecipe {
  int recipeIndex = 0;
  int researchLevel = 0;
  std::string researchName = {};
  std::string researchExplain = {};
  ItemBundle requireMaterials = {};
  float requireTime = 0;
  // Where an interrupted research goes on.
  int currentProgress = 0;
  int costEnergy = 0;
  // Raises the line's level by one.
  ActionCallback researchEndCallback = {};
};
