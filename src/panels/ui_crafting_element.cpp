/*
 * Displays a recipe's picture, name, time and energy cost, and reports its own index to the panel
 * when pressed.
 */
#include "panels/ui_crafting_element.h"

#include "core/text_manager.h"
#include "items/recipes.h"
#include "panels/cell_highlight.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"

void UI_CraftingElement::Init(int index, OnClickElementCallback callback) {
  myIndex = index;
  onClickCallback = std::move(callback);
}

void UI_CraftingElement::SetRecipe(const CraftRecipe& recipe) const {
  img_Output->sprite = recipe.output.GetSprite();
  txt_Name->text = recipe.outputName;
  txt_RequireTime->text = TimeText(recipe);
  txt_CostEnergy->text = fmt::format("-{}", recipe.costEnergy);
}

// It is static, so the time can be worded the same way without a cell.
std::string UI_CraftingElement::TimeText(const CraftRecipe& recipe) {
  return FormatText(TextManager::instance().GetUIText("crafting/text", 0), recipe.requireTime);
}

void UI_CraftingElement::OnPointerDown(const PointerEvent&) {
  // A cell that was given no callback ignores the press.
  if (onClickCallback) onClickCallback(myIndex);
}
