// The kitchen: the cooking recipes, and a page that packs different foods into a lunchbox whose size follows their
// energy. It lives while it is open and saves nothing.
#pragma once

#include "panels/cell_tooltip.h"
#include "panels/ui_recipe_panel.h"
#include "ui/ui_item_slot.h"

class ObjectTemplate;
class UI_PackingSlot;

class UI_KitchenPanel final : public UI_RecipePanel, public IHasInventory {
 public:
  enum Tab { kMealsTab, kMortarTab, kBarrelTab, kCoffeeTab, kLunchboxTab, kCampTab };

  UI_KitchenPanel();

  void OnBegin() override;
  void OnClickTab(int tabIndex) override;
  void OnClickRecipe(int index) override;
  void OnScrollValueChanged() const { tooltip_.HideIfScrolledAway(); }

  // Packs a food of the list, and takes one out of the box again.
  void OnClickSlot(int index, std::optional<int> itemId) override;
  void OnClickMaterialSlot(int slot);
  void OnPackingSliderChange();
  void OnClickPacking();

  Ref<SceneObject> go_NormalPanel, go_DosirakPanel;
  const ObjectTemplate* itemSlotTemplate = nullptr;
  Ref<SceneObject> invenSlotParent;
  // Shown in place of an empty food list.
  Ref<SceneObject> go_NoFood;
  std::vector<Ref<UI_PackingSlot>> willPackSlotList;
  Ref<Slider> packingRepeatSlider;
  Ref<Text> txt_PackingRepeat, txt_PackingCostEnergy, txt_PackingCostTime;
  Ref<Text> txt_PackingInputEnergy, txt_PackingOutputName, txt_PackingOutputEnergy;
  Ref<SceneObject> go_needMoreFood;
  Ref<Image> img_PackingOutput;

 private:
  void InitPacking();
  bool TryAddPackingMaterial(int id);
  void ShowLunchbox() const;
  int FoodEnergySum() const;
  // None while the foods are too few for the smallest.
  std::optional<Item> Lunchbox() const;
  CraftRecipe PackingRecipe() const;

  CellTooltip tooltip_;
  std::vector<int> packedFoods_;
};
