#include "panels/ui_build_panel.h"

#include <fmt/core.h>

#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "characters/worker_manager.h"
#include "core/cone_type.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "items/recipe_manager.h"
#include "platform/render/camera.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "quests/tutorial_manager.h"
#include "ui/ui_explain_bubble.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kKeysPerTab = 100;

// The tutorial builds the first entry of the first tab.
bool TutorialAllows(int index) { return index == 0 || TutorialManager::isTutorialEnd(); }

}  // namespace

void UI_BuildElement::SetBgColor(Color color) const { background->color = color; }

void UI_BuildElement::SetIconColor(bool isUnlock) const {
  icon->color = isUnlock ? Colors::kWhite : Colors::kGray;
  padlock->SetActive(!isUnlock);
}

void UI_BuildPanel::OnBegin() {
  OnClickBuildTab(firstOpenTap);
  if (tintsLockedEntries) SetLockingBuilding();
}

BuildRecipe UI_BuildPanel::RecipeAt(int tab, int index) const {
  const bool isSideCampTab = newAddValue > 0 && tab == firstOpenTap;
  return RecipeManager::GetBuildingRecipe(index + (isSideCampTab ? newAddValue : kKeysPerTab * tab));
}

void UI_BuildPanel::SetLockingBuilding() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    for (int index = 0; const UI_BuildElement& element : buildCategory[tab].elements) {
      element.SetIconColor(BuildingManager::instance->IsUnlocked(RecipeAt(tab, index++).outputId));
    }
  }
}

void UI_BuildPanel::OnClickBuildTab(int tabIndex) {
  if (tabIndex == currentSelectedTab || !TutorialAllows(tabIndex)) return;
  if (currentSelectedTab >= 0) PlayUISound(&SoundManager::sfx_UI_Tap);
  currentSelectedTab = tabIndex;
  for (int tab = 0; tab < kTabCount; ++tab) {
    const UI_BuildCategory& category = buildCategory[tab];
    if (!category.header) continue;
    category.content->SetActive(tab == tabIndex);
    category.header->sprite = ResourceLoader::instance->uiTab[tab == tabIndex ? 1 : 0];
  }
  Select(tabIndex == kDecorations ? kFirstDecoration : 0);
}

void UI_BuildPanel::OnClickBuilding(int index) {
  if (!TutorialAllows(index)) return;
  PlayUISound(&SoundManager::sfx_UI_Item);
  Select(index);
}

void UI_BuildPanel::Select(int index) {
  for (int i = 0; const UI_BuildElement& element : buildCategory[currentSelectedTab].elements) {
    element.SetBgColor(i++ == index ? Colors::kGray : Colors::kBlack);
  }
  currentSelectedRecipe = RecipeAt(currentSelectedTab, index);
  const BuildRecipe& recipe = currentSelectedRecipe;
  txt_Name->text = recipe.outputName;
  txt_Explain->text = recipe.outputExplain + "\n\n" + BuildingManager::instance->GetBuildingState(recipe.outputId);
  txt_Price->text = std::to_string(recipe.costCone);
  img_Cone->sprite = ResourceLoader::instance->LoadConeSprite(ConeType::PineOrGold(recipe.isPineCone));
  txt_Energy->text = std::to_string(recipe.costEnergy);
  ShowRequirements();
  UI_ExplainBubble::instance->HideAnimation();
}

std::vector<Item> UI_BuildPanel::Requirements() const {
  std::vector<Item> items = currentSelectedRecipe.requireMaterials.containItems;
  if (currentSelectedRecipe.requireTool) items.insert(items.begin(), *currentSelectedRecipe.requireTool);
  return items;
}

void UI_BuildPanel::ShowRequirements() {
  const std::vector<Item> items = Requirements();
  for (std::size_t i = 0; i < requirementSlots.size(); ++i) {
    const RequirementSlot& slot = requirementSlots[i];
    slot.root->SetActive(i < items.size());
    if (i >= items.size()) continue;
    slot.icon->sprite = items[i].GetSprite();
    slot.count->text = fmt::format("x{}", items[i].Count());
    slot.count->color = PlayerData::HaveItem(items[i]) ? Colors::kGreen : Colors::kRed;
  }
  btn_Build->interactable = !items.empty();
  purchaseOnlyHint->SetActive(items.empty());
}

void UI_BuildPanel::OnClickMaterial(int index) {
  const std::vector<Item> items = Requirements();
  if (index < std::ssize(items))
    UI_ExplainBubble::instance->Show(requirementSlots[index].root->Position(), items[index].Name());
}

bool UI_BuildPanel::MayBuildAnother() const {
  if (IsClosing() || currentSelectedTab < 0) return false;
  const PlacableObjectID id = currentSelectedRecipe.outputId;
  const bool unlocked = BuildingManager::instance->IsUnlocked(id);
  if (unlocked && BuildingManager::instance->HasRemain(id)) return true;
  UIManager::instance->Refuse(unlocked ? NoticeCode::BuildingLimitReached : NoticeCode::BuildingLocked);
  return false;
}

void UI_BuildPanel::OnClickBuild() {
  if (!MayBuildAnother()) return;
  const BuildRecipe& recipe = currentSelectedRecipe;
  const WorkerManager& workers = *WorkerManager::instance;
  const bool hasTool = !recipe.requireTool || workers.CheckAvailability(*recipe.requireTool, true);
  if (!hasTool || !workers.CheckAvailability(recipe.requireMaterials)) return PlayUISound(&SoundManager::sfx_Warning);
  StartPlacing(false);
}

void UI_BuildPanel::OnClickPurchase() {
  if (!MayBuildAnother()) return;
  if (ConeType::Balance(ConeType::PineOrGold(currentSelectedRecipe.isPineCone)) < currentSelectedRecipe.costCone) {
    return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  }
  StartPlacing(true);
}

void UI_BuildPanel::StartPlacing(bool purchase) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  currentSelectedRecipe.userChoosePurchase = purchase;
  const Vec2 viewCentre = Camera::main->Object().Position();
  BuildingObject* building =
      ResourceLoader::instance->GetObject(currentSelectedRecipe.outputId, ToVec3(viewCentre)).Get<BuildingObject>();
  building->SetRecipe(currentSelectedRecipe);
  building->LetsBuild();
  TutorialManager::ReleasePanel();
  DestroyWithoutSound();
}

void UI_BuildPanel::DestroySelf() {
  if (IsClosing() || TutorialManager::IsHoldingPanel()) return;
  if (TutorialManager::instance) TutorialManager::instance->OnHideBuild();
  UI_ExplainBubble::instance->HideAnimation();
  UI_SaveMemoryPanel::DestroySelf();
}
