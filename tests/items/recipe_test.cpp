/*
 * Checks the recipes for cooking, crafting, building and research. Panels ask for a recipe by a
 * number made of a tab's first key and the entry's index, and the tests walk those same ranges.
 * Other tests check single recipes in detail: batches, demolition refunds, and research costs and
 * progress.
 */
#include "buildings/building_ids.h"
#include "core/player_data.h"
#include "items/recipe_manager.h"
#include "support/game_test.h"

namespace {

using Items = std::vector<Item>;

// Enters the camp before each test, so that the managers and the player's data are there to be
// asked.
class RecipeTest : public GameTest {
 protected:
  void SetUp() override { EnterCamp(); }
};

// The keys that a panel asks for, from the first key and the length of each of its tabs.
std::vector<int> Keys(std::initializer_list<std::pair<int, int>> tabs) {
  // For example, {{0, 2}, {100, 3}} gives 0, 1, 100, 101, 102.
  std::vector<int> keys;
  for (const auto& [first, count] : tabs) {
    for (int i = 0; i < count; ++i) keys.push_back(first + i);
  }
  return keys;
}

// What holds for any dish or craft: it makes something, uses up something, and its tool, if it has
// one, is of the tool type.
void ExpectSound(const CraftRecipe& recipe, bool isCooking) {
  EXPECT_EQ(recipe.isCooking, isCooking);
  EXPECT_GT(recipe.output.Count(), 0);
  EXPECT_FALSE(recipe.requireMaterials.containItems.empty());
  if (recipe.requireTool) EXPECT_EQ(recipe.requireTool->TypeOfItem(), ItemType::Tool) << recipe.outputName;
}

TEST_F(RecipeTest, EveryKeyOfTheKitchenAndTheWorkshopAnswers) {
  // The ranges from 1000, 2000 and 3000 hold 6, 13 and 3 dishes, which agrees with the last
  // indices 5, 12 and 2 in camp_work_panels_test.cpp. A longer tab has to be changed in both
  // places.
  for (const int key : Keys({{0, 16}, {100, 9}, {200, 4}, {300, 5}, {1000, 6}, {2000, 13}, {3000, 3}})) {
    ExpectSound(RecipeManager::GetCookingRecipe(key), true);
  }
  for (const int key : Keys({{0, 11}, {100, 9}, {1000, 14}, {2000, 19}, {3000, 3}})) {
    ExpectSound(RecipeManager::GetCraftingRecipe(key), false);
  }
}

TEST_F(RecipeTest, ABatchRescalesFromTheSingleRecipeAndSharesOneTool) {
  CraftRecipe paper = RecipeManager::GetCraftingRecipe(9);
  paper.MultiplyBy(3);
  // Replaces the batch of 3 instead of multiplying it: 4 * 5 = 20 sheets, not 60. The tool stays
  // at one, since a batch uses the same mortar throughout.
  paper.MultiplyBy(4);
  EXPECT_EQ(paper.output, Item(kPaper, 20));
  EXPECT_EQ(paper.requireMaterials.containItems, (Items{{kLog, 40}, {kGrass, 40}, {kWater, 40}}));
  EXPECT_EQ(paper.requireTool, Item(kMortar, 1));
  EXPECT_EQ(paper.requireTime, 160);
  EXPECT_EQ(paper.costEnergy, 4);
  // Scaling the copy must not change what the next caller gets.
  EXPECT_EQ(RecipeManager::GetCraftingRecipe(9).output.Count(), 5);
}

TEST_F(RecipeTest, EveryBuildingHasAPriceAndOnlyDecorationsShowAReputation) {
  // These lengths sum to 92, the number of different buildings that building_panels_test.cpp
  // expects the panels to offer.
  for (const int key : Keys({{0, 10}, {100, 6}, {200, 36}, {300, 3}, {1000, 14}, {2000, 12}, {3000, 11}})) {
    const BuildRecipe recipe = RecipeManager::GetBuildingRecipe(key);
    // Decorations fill the keys from 200 to 999 and also close the ranges of the side camps. Those
    // at the ends of the side camp ranges need a tool, the others do not.
    const bool isDecoration = (key >= 200 && key < 1000) || key == 1012 || key == 1013 || key == 2011 || key >= 3009;
    EXPECT_GT(recipe.costCone, 0) << key;
    EXPECT_EQ(recipe.isPineCone, key == 0 || key == 1 || key == 100 || key == 105) << key;
    EXPECT_EQ(recipe.outputExplain.ends_with(')'), isDecoration) << key;
    EXPECT_EQ(recipe.requireTool.has_value(), key != 9 && (key < 200 || key >= 1000)) << key;
  }
}

TEST_F(RecipeTest, ADemolitionRefundsFromTheRecipeOfItsKind) {
  // Asks by kind and size instead of by panel key, as a standing building is known by those.
  const auto refund = [](BuildingObjectType type, int size) {
    return RecipeManager::GetBuildingRecipe(type, size).requireMaterials.containItems;
  };
  EXPECT_EQ(refund(BuildingObjectType::Tent, 1), (Items{{kPlank, 2}, {kCloth, 10}}));
  EXPECT_EQ(refund(BuildingObjectType::CatTower, 0), (Items{{kLog, 5}, {kCloth, 5}}));
  EXPECT_EQ(refund(BuildingObjectType::Deco, 0), Items{});
}

TEST_F(RecipeTest, ResearchGrowsDearerAndShowsItsEffectBeforeAndAfter) {
  const struct {
    int line, level, seconds;
    Items materials;
    std::string_view effect;
  } cases[] = {
      {0, 0, 600, {{kPaper, 10}, {kPencil, 10}, {kBucket, 5}}, "2 -> 4\nEnergy: 1 -> 2"},
      {0, 10, 0, {{kPaper, 110}, {kPencil, 110}, {kBucket, 5120}}, "22 (max)"},
      {1, 2, 1800, {{kPaper, 30}, {kPencil, 30}, {kCharcoal, 20}}, "20% -> 30%"},
      {2, 0, 600, {{kPaper, 10}, {kPencil, 10}, {kFishingRod, 5}}, "180s -> 170s"},
      {4, 1, 1200, {{kPaper, 40}, {kPencil, 40}}, "+1 -> +2"},
      {5, 6, 4200, {{kPaper, 1280}, {kPencil, 1280}}, "30% -> 35%"},
      {9, 1, 1200, {{kPaper, 20}, {kPencil, 20}, {kMinnow, 40}}, "1 -> 2"},
      {12, 3, 2400, {{kGlowCrystal, 999}}, "changes nothing"},
      {14, 0, 600, {}, ""},
  };
  for (const auto& each : cases) {
    const ResearchRecipe recipe = RecipeManager::GetResearchRecipe(each.line, each.level);
    EXPECT_EQ(recipe.requireMaterials.containItems, each.materials) << each.line;
    EXPECT_EQ(recipe.requireTime, each.seconds) << each.line;
    EXPECT_EQ(recipe.costEnergy, each.seconds / 6) << each.line;
    EXPECT_NE(recipe.researchExplain.find(each.effect), std::string::npos) << recipe.researchExplain;
  }
}

TEST_F(RecipeTest, AResearchResumesFromItsStoredProgressAndRaisesItsOwnLine) {
  // Stored before the recipe is fetched, as the recipe carries the progress it found at that
  // moment.
  PlayerData::SaveResearchProgress(7, 40);
  const ResearchRecipe recipe = RecipeManager::GetResearchRecipe(7, 0);
  EXPECT_EQ(recipe.currentProgress, 40);
  // Called directly, with no cat working, to show that the recipe's own callback raises the level
  // of its line.
  recipe.researchEndCallback();
  Play("expect research_loge == 1");
}

}  // namespace
