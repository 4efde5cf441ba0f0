// What the kitchen and the workshop share: tabs of recipes, a batch size, what the batch takes, and the button that
// hands it to the selected worker. It lives while it is open and saves nothing.
#pragma once

#include <vector>

#include "items/recipes.h"
#include "panels/panel_tabs.h"
#include "panels/requirement_slots.h"
#include "ui/ui_save_memory_panel.h"

class ScrollView;
class Slider;
class UI_CraftingElement;

class UI_RecipePanel : public UI_SaveMemoryPanel {
 public:
  void OnBegin() override;
  void DestroySelf() override;

  virtual void OnClickTab(int tabIndex);
  virtual void OnClickRecipe(int index);
  void OnSliderValueChanged();
  void OnClickMaterial(int slot) const { requirements.Explain(slot); }
  void OnClickCraft() { StartJob(currentSelectedRecipe); }

  int firstTab = 0;
  PanelTabs tabs;
  Ref<ScrollView> recipeList;
  std::vector<Ref<UI_CraftingElement>> elements;
  RequirementSlots requirements;
  Ref<Slider> craftRepeatSlider;
  Ref<Text> txt_CraftRepeat, txt_CostEnergy, txt_CostTime;

 protected:
  struct RecipeBook {
    CraftRecipe (*lookUp)(int key);
    // How many recipes each tab has; and the tab that holds a side camp's own, with their number by camp.
    std::vector<int> countByTab;
    int campTab;
    std::vector<int> countByCamp;
    std::string_view buttonLabel;
  };

  explicit UI_RecipePanel(RecipeBook book) : book_(std::move(book)) {}

  // Closes the panel when a worker takes the job.
  void StartJob(const CraftRecipe& recipe);
  virtual void OnJobStarted() {}
  // Puts a slider back to one batch, with as many on offer as the research allows.
  static void ResetBatchSlider(Slider& slider);
  std::string ButtonLabel(int count) const;

  CraftRecipe currentSelectedRecipe;

 private:
  int RecipeCount() const;
  CraftRecipe RecipeAt(int index) const;
  void LoadElement();
  void SelectRecipe(int index);
  void ShowBatch();

  RecipeBook book_;
};
