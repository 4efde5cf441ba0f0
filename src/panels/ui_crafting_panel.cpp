/*
 * Sets up the shared recipe panel with the workshop's recipes and narrows it while the tutorial
 * runs. Until then only the first tab and recipe 0 respond; other clicks are dropped before they
 * reach the base class.
 */
#include "panels/ui_crafting_panel.h"

#include "items/recipe_manager.h"
#include "quests/tutorial_manager.h"

UI_CraftingPanel::UI_CraftingPanel()
    : UI_RecipePanel({.lookUp = RecipeManager::GetCraftingRecipe,
                      .countByTab = {11, 9},
                      .campTab = kCampTab,
                      .countByCamp = {0, 14, 19, 3},
                      .buttonLabel = "crafting/button"}) {}

void UI_CraftingPanel::OnClickTab(int tabIndex) {
  if (tabIndex == kMaterialsTab || TutorialManager::isTutorialEnd()) UI_RecipePanel::OnClickTab(tabIndex);
}

void UI_CraftingPanel::OnClickRecipe(int index) {
  if (index == 0 || TutorialManager::isTutorialEnd()) UI_RecipePanel::OnClickRecipe(index);
}

void UI_CraftingPanel::OnJobStarted() { TutorialManager::ReleasePanel(); }

void UI_CraftingPanel::DestroySelf() {
  // While the tutorial holds the panel, closing does nothing; OnJobStarted lifts that hold.
  if (TutorialManager::IsHoldingPanel()) return;
  if (TutorialManager::instance) TutorialManager::instance->OnHideCraft();
  UI_RecipePanel::DestroySelf();
}
