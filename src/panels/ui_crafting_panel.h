// The workshop, where materials and tools are made. While the tutorial runs it offers only its first recipe and stays
// open until that is under way. It lives while it is open.
#pragma once

#include "panels/ui_recipe_panel.h"

class UI_CraftingPanel final : public UI_RecipePanel {
 public:
  enum Tab { kMaterialsTab, kToolsTab, kCampTab };

  UI_CraftingPanel();

  void OnClickTab(int tabIndex) override;
  void OnClickRecipe(int index) override;
  void DestroySelf() override;

 private:
  void OnJobStarted() override;
};
