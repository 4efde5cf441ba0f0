// The catalogue of what can be placed in this camp. It pays nothing: it makes the chosen object and puts it under the
// placement guide. It lives until then, or until it is closed.
#pragma once

#include <array>
#include <vector>

#include "items/recipes.h"
#include "panels/panel_tabs.h"
#include "panels/requirement_slots.h"
#include "platform/system/color.h"
#include "ui/ui_save_memory_panel.h"

class Button;
class Image;
class Text;

// One entry of a tab.
struct UI_BuildElement {
  void SetBgColor(Color color) const;
  void SetIconColor(bool isUnlock) const;

  Ref<Image> background;
  Ref<Image> icon;
  Ref<SceneObject> padlock;
};

// One tab. A tab that this camp lacks is empty.
struct UI_BuildCategory {
  Ref<SceneObject> content;
  // By their place in the recipe table, whatever order they are shown in.
  std::vector<UI_BuildElement> elements;
};

class UI_BuildPanel final : public UI_SaveMemoryPanel {
 public:
  // The last is the main camp's winter decorations, and a side camp's own buildings.
  enum Tab { kLodgings, kFacilities, kDecorations, kSpecial, kTabCount };
  static constexpr int kFirstDecoration = 11;

  void OnBegin() override;
  void DestroySelf() override;

  void OnClickBuildTab(int tabIndex);
  void OnClickBuilding(int index);
  void OnClickBuild();
  void OnClickPurchase();
  void OnClickMaterial(int index) const { requirements.Explain(index); }

  BuildRecipe RecipeAt(int tab, int index) const;

  PanelTabs tabs;
  std::array<UI_BuildCategory, kTabCount> buildCategory;
  Ref<Text> txt_Name, txt_Explain;
  RequirementSlots requirements;
  // Shown in place of the slots when the object can only be bought.
  Ref<SceneObject> purchaseOnlyHint;
  Ref<Button> btn_Build;
  Ref<Text> txt_Price, txt_Energy;
  Ref<Image> img_Cone;
  int firstOpenTap = kLodgings;
  // In a side camp, the recipe key of the first entry of the tab that opens first.
  int newAddValue = 0;
  bool tintsLockedEntries = true;

 private:
  void Select(int index);
  void SetLockingBuilding();
  bool MayBuildAnother() const;
  void StartPlacing(bool purchase);

  BuildRecipe currentSelectedRecipe;
};
