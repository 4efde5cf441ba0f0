/*
 * Runs the recipe list, the batch slider and the craft button for panels that supply a RecipeBook.
 * Choosing a tab loads its recipes into a fixed set of cells and selects the first; selecting one
 * copies the recipe, resets the slider and shows the cost. The slider changes that copy, and
 * crafting hands it to a worker.
 */
#include "panels/ui_recipe_panel.h"

#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "panels/cell_highlight.h"
#include "panels/ui_crafting_element.h"
#include "platform/text/strings.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "ui/ui_explain_bubble.h"
#include "world/world.h"

namespace {
// A recipe's key is its place in the list plus an offset: place 5 of tab 2 is 205, and place 5 of
// camp 1 is 1005. A tab can therefore hold 100 recipes before its keys run into the next tab's.
constexpr int kKeysPerTab = 100;
constexpr int kKeysPerCamp = 1000;

int CampNumber() { return static_cast<int>(World::instance->worldType); }
}  // namespace

void UI_RecipePanel::OnBegin() {
  // The cells are reused for each tab, so they get their index and click handler just once.
  for (int i = 0; i < std::ssize(elements); ++i) elements[i]->Init(i, Bind(this, &UI_RecipePanel::OnClickRecipe));
  OnClickTab(firstTab);
}

void UI_RecipePanel::DestroySelf() {
  UI_ExplainBubble::instance->Hide();
  UI_SaveMemoryPanel::DestroySelf();
}

void UI_RecipePanel::OnClickTab(int tabIndex) {
  if (!tabs.Select(tabIndex)) return;
  LoadElement();
  UI_ExplainBubble::instance->Hide();
}

int UI_RecipePanel::RecipeCount() const {
  if (tabs.Current() == book_.campTab) return book_.countByCamp[CampNumber()];
  // A tab beyond the table counts as empty instead of reading past its end.
  return tabs.Current() < std::ssize(book_.countByTab) ? book_.countByTab[tabs.Current()] : 0;
}

CraftRecipe UI_RecipePanel::RecipeAt(int index) const {
  return book_.lookUp(index +
                      (tabs.Current() == book_.campTab ? CampNumber() * kKeysPerCamp : tabs.Current() * kKeysPerTab));
}

void UI_RecipePanel::LoadElement() {
  const int count = RecipeCount();
  for (int i = 0; i < std::ssize(elements); ++i) {
    elements[i]->Object().SetActive(i < count);
    // Only cells below the count ask for a recipe, so no key past the tab's last one is looked up.
    if (i < count) elements[i]->SetRecipe(RecipeAt(i));
  }
  recipeList->ScrollToTop();
  if (count > 0) SelectRecipe(0);
}

void UI_RecipePanel::OnClickRecipe(int index) {
  PlayUISound(&SoundManager::sfx_UI_Item);
  SelectRecipe(index);
}

void UI_RecipePanel::SelectRecipe(int index) {
  for (int i = 0; i < std::ssize(elements); ++i) HighlightCell(*elements[i], i == index);
  currentSelectedRecipe = RecipeAt(index);
  // The slider goes back first, because ShowBatch reads the batch size from it.
  ResetBatchSlider(*craftRepeatSlider);
  ShowBatch();
  UI_ExplainBubble::instance->Hide();
}

void UI_RecipePanel::ResetBatchSlider(Slider& slider) {
  slider.Reset(1, static_cast<float>(PlayerData::CraftRepeat(PlayerData::ResearchLv_Crafting())));
}

void UI_RecipePanel::OnSliderValueChanged() {
  PlayUISound(&SoundManager::sfx_UI_Finger);
  ShowBatch();
}

void UI_RecipePanel::ShowBatch() {
  // A reference, so that the batch is applied to the very recipe OnClickCraft passes on.
  CraftRecipe& recipe = currentSelectedRecipe;
  // The slider's value is a float and is cut to whole batches: 2.9 counts as 2.
  recipe.MultiplyBy(Truncate(craftRepeatSlider->Value()));
  txt_CraftRepeat->text = ButtonLabel(recipe.output.Count());
  txt_CostEnergy->text = std::to_string(recipe.costEnergy);
  txt_CostTime->text = UI_CraftingElement::TimeText(recipe);
  requirements.Show(recipe.requireMaterials, recipe.requireTool);
}

std::string UI_RecipePanel::ButtonLabel(int count) const {
  return FormatText(TextManager::instance().GetUIText(book_.buttonLabel, 0), count);
}

void UI_RecipePanel::StartJob(const CraftRecipe& recipe) {
  // If the craft action is not accepted, the panel stays open with the selection as it was.
  if (!WorkerManager::instance->TryCraftAction(recipe)) return PlayUISound(&SoundManager::sfx_Warning);
  PlayUISound(&SoundManager::sfx_UI_Common);
  OnJobStarted();
  DestroyWithoutSound();
}
