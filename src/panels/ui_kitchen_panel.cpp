/*
 * Runs the cooking page on top of the recipe panel and adds a page for packing. The packing page's
 * choice is held in packedFoods_ and the batch slider: a tap on a food or a filled slot changes
 * the list, and ShowLunchbox then works out the display from the two again. PackingRecipe turns
 * them into the recipe that is both displayed and, on confirmation, passed to StartJob, so the
 * shown cost and the job's cost have one source.
 */
#include "panels/ui_kitchen_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/player_data.h"
#include "core/sound_manager.h"
#include "items/recipe_manager.h"
#include "panels/ui_crafting_element.h"
#include "panels/ui_packing_slot.h"
#include "platform/scene/object_template.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

namespace {
// Each takes foods worth at least the energy that it restores.
constexpr Item kLunchboxesLargestFirst[] = {{kGrandLunchbox, 1}, {kLunchbox, 1}, {kSmallLunchbox, 1}};
constexpr float kPackingSeconds = 5;
}  // namespace

UI_KitchenPanel::UI_KitchenPanel()
    : UI_RecipePanel({.lookUp = RecipeManager::GetCookingRecipe,
                      .countByTab = {16, 9, 4, 5},
                      .campTab = kCampTab,
                      .countByCamp = {0, 6, 13, 3},
                      .buttonLabel = "kitchen/button"}) {}

void UI_KitchenPanel::OnBegin() {
  UI_RecipePanel::OnBegin();
  InitPacking();
}

void UI_KitchenPanel::OnClickTab(int tabIndex) {
  UI_RecipePanel::OnClickTab(tabIndex);
  go_NormalPanel->SetActive(tabIndex != kLunchboxTab);
  go_DosirakPanel->SetActive(tabIndex == kLunchboxTab);
}

void UI_KitchenPanel::OnClickRecipe(int index) {
  // The base handles the tap first, because the dish is read from currentSelectedRecipe
  // afterwards.
  UI_RecipePanel::OnClickRecipe(index);
  const Item& dish = currentSelectedRecipe.output;
  if (dish.TypeOfItem() == ItemType::Food) tooltip_.Show(elements[index]->Object(), dish.GetExplainWithoutName());
}

void UI_KitchenPanel::InitPacking() {
  int listed = 0;
  for (const Item& item : PlayerData::ItemList()) {
    if (item.TypeOfItem() != ItemType::Food || item.ItemPowerType() != PowerType::Points) continue;
    UI_ItemSlot& slot = *itemSlotTemplate->Instantiate(invenSlotParent).Get<UI_ItemSlot>();
    // The index counts only the foods that pass the filter, so it has no gaps, and a final count
    // of zero brings up the hint.
    slot.Init(listed++, this);
    slot.ShowItem(item);
    slot.ExplainFood(item);
  }
  go_NoFood->SetActive(listed == 0);
  // The slider is reset before the first drawing, which reads the batch size from it.
  ResetBatchSlider(*packingRepeatSlider);
  ShowLunchbox();
}

void UI_KitchenPanel::OnClickSlot(int, std::optional<int> itemId) {
  if (itemId) PlayUISound(TryAddPackingMaterial(*itemId) ? &SoundManager::sfx_UI_Item : &SoundManager::sfx_Warning);
}

bool UI_KitchenPanel::TryAddPackingMaterial(int id) {
  // A food goes in at most once, and the number of slots is the limit. When both rules are broken,
  // the notice about the duplicate is the one shown.
  const bool packedAlready = std::ranges::count(packedFoods_, id) > 0;
  if (packedAlready || packedFoods_.size() == willPackSlotList.size()) {
    UIManager::instance->Notice(packedAlready ? NoticeCode::FoodAlreadyPacked : NoticeCode::LunchboxFull);
    return false;
  }
  packedFoods_.push_back(id);
  ShowLunchbox();
  return true;
}

void UI_KitchenPanel::OnClickMaterialSlot(int slot) {
  if (!willPackSlotList[slot]->ItemId()) return;
  PlayUISound(&SoundManager::sfx_UI_Negative);
  // Later foods move up a slot: taking slot 1 out of A, B, C leaves A, C, with C now in slot 1.
  // The guard above keeps the erase inside the list, as slots past its end are given no item.
  packedFoods_.erase(packedFoods_.begin() + slot);
  ShowLunchbox();
}

void UI_KitchenPanel::OnPackingSliderChange() {
  PlayUISound(&SoundManager::sfx_UI_Finger);
  ShowLunchbox();
}

void UI_KitchenPanel::OnClickPacking() {
  if (!Lunchbox()) return UIManager::instance->Refuse(NoticeCode::LunchboxTooLight);
  StartJob(PackingRecipe());
}

int UI_KitchenPanel::FoodEnergySum() const {
  int sum = 0;
  for (const int id : packedFoods_) sum += ItemDatabase::GetItemPower(id);
  return sum;
}

std::optional<Item> UI_KitchenPanel::Lunchbox() const {
  // The first match wins, so the boxes must run from the most energy down. Were they worth 90, 60
  // and 30, foods worth 70 would give the middle one.
  for (const Item& box : kLunchboxesLargestFirst) {
    if (FoodEnergySum() >= box.ItemPower()) return box;
  }
  return std::nullopt;
}

CraftRecipe UI_KitchenPanel::PackingRecipe() const {
  // With no box the output is a blank Item, so that ShowLunchbox can still show time and cost.
  // OnClickPacking checks Lunchbox before it starts a job.
  CraftRecipe recipe{
      .isCooking = true, .output = Lunchbox().value_or(Item()), .requireTime = kPackingSeconds, .costEnergy = 1};
  for (const int id : packedFoods_) recipe.requireMaterials.containItems.emplace_back(id, 1);
  // The batch factor is applied last, once the materials are in the list.
  recipe.MultiplyBy(Truncate(packingRepeatSlider->Value()));
  return recipe;
}

void UI_KitchenPanel::ShowLunchbox() const {
  const CraftRecipe recipe = PackingRecipe();
  const int amount = recipe.MultipliedValue();
  for (std::size_t i = 0; i < willPackSlotList.size(); ++i) {
    const bool filled = i < packedFoods_.size();
    willPackSlotList[i]->SetItem(filled ? std::optional(packedFoods_[i]) : std::nullopt);
    // One box takes one of each packed food, so a batch of 3 shows 3 on each filled slot.
    willPackSlotList[i]->SetCountText(filled ? std::optional(amount) : std::nullopt);
  }
  txt_PackingRepeat->text = ButtonLabel(amount);
  txt_PackingCostEnergy->text = std::to_string(recipe.costEnergy);
  txt_PackingCostTime->text = UI_CraftingElement::TimeText(recipe);
  // This is the energy of the foods in a single box, whatever the batch.
  txt_PackingInputEnergy->text = fmt::format("+{}", FoodEnergySum());

  const std::optional<Item> box = Lunchbox();
  go_needMoreFood->SetActive(!box);
  img_PackingOutput->sprite = box ? box->GetSprite() : nullptr;
  txt_PackingOutputName->text = box ? box->Name() : "???";
  txt_PackingOutputEnergy->text = box ? fmt::format("+{}", box->ItemPower()) : "+?";
}
