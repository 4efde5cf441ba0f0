/*
 * Lets the player choose a tab and an entry, and hands the chosen recipe to a new building. A tab
 * change selects an entry of that tab, and Select copies its recipe into currentSelectedRecipe,
 * which both buttons then work from. Building checks tool and materials, purchasing checks the
 * cone balance, and both end in StartPlacing, which creates the object and closes the panel.
 */
#include "panels/ui_build_panel.h"

#include "buildings/building_manager.h"
#include "buildings/building_object.h"
#include "characters/worker_manager.h"
#include "core/cone_type.h"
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
}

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
  // Only the first open tab of a side camp uses that camp's keys. With newAddValue 2000, its entry
  // 3 has key 2003, while entry 3 of tab 2 has key 203.
  const bool isSideCampTab = newAddValue > 0 && tab == firstOpenTap;
  return RecipeManager::GetBuildingRecipe(index + (isSideCampTab ? newAddValue : kKeysPerTab * tab));
}

void UI_BuildPanel::SetLockingBuilding() {
  for (int tab = 0; tab < kTabCount; ++tab) {
    // The index counts along with the elements, which works because they are stored in the order
    // of the recipe table.
    for (int index = 0; const UI_BuildElement& element : buildCategory[tab].elements) {
      element.SetIconColor(BuildingManager::instance->IsUnlocked(RecipeAt(tab, index++).outputId));
    }
  }
}

void UI_BuildPanel::OnClickBuildTab(int tabIndex) {
  // When the tab is already chosen, or the tutorial forbids it, the selected entry stays as it
  // was.
  if (!tabs.SelectUnlessInTutorial(tabIndex)) return;
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (buildCategory[tab].content) buildCategory[tab].content->SetActive(tab == tabIndex);
  }
  // Entries are numbered by the recipe table and not by where they are shown, so the decorations
  // start at 11 instead of 0.
  Select(tabIndex == kDecorations ? kFirstDecoration : 0);
}

void UI_BuildPanel::OnClickBuilding(int index) {
  // The tutorial builds the first entry.
  if (index != 0 && !TutorialManager::isTutorialEnd()) return;
  PlayUISound(&SoundManager::sfx_UI_Item);
  Select(index);
}

void UI_BuildPanel::Select(int index) {
  // Repaints the whole tab, so the entry selected before need not be remembered.
  for (int i = 0; const UI_BuildElement& element : buildCategory[tabs.Current()].elements) {
    element.SetBgColor(i++ == index ? Colors::kGray : Colors::kBlack);
  }
  currentSelectedRecipe = RecipeAt(tabs.Current(), index);
  const BuildRecipe& recipe = currentSelectedRecipe;
  txt_Name->text = recipe.outputName;
  txt_Explain->text = recipe.outputExplain + "\n\n" + BuildingManager::instance->GetBuildingState(recipe.outputId);
  txt_Price->text = std::to_string(recipe.costCone);
  img_Cone->sprite = ResourceLoader::instance->LoadConeSprite(ConeType::PineOrGold(recipe.isPineCone));
  txt_Energy->text = std::to_string(recipe.costEnergy);
  requirements.Show(recipe.requireMaterials, recipe.requireTool);
  // A recipe without materials and tool can only be purchased, so the build button is off and the
  // hint takes the place of the slots.
  btn_Build->interactable = !requirements.IsEmpty();
  purchaseOnlyHint->SetActive(requirements.IsEmpty());
  UI_ExplainBubble::instance->HideAnimation();
}

bool UI_BuildPanel::MayBuildAnother() const {
  // Without a chosen tab no recipe has been selected yet, and a closing panel must not place a
  // second object.
  if (IsClosing() || tabs.Current() == PanelTabs::kNone) return false;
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
  // A missing tool ends the check before the materials are looked at.
  if (!hasTool || !workers.CheckAvailability(recipe.requireMaterials)) return PlayUISound(&SoundManager::sfx_Warning);
  StartPlacing(false);
}

void UI_BuildPanel::OnClickPurchase() {
  if (!MayBuildAnother()) return;
  // The balance is only compared here; no cones are taken.
  if (ConeType::Balance(ConeType::PineOrGold(currentSelectedRecipe.isPineCone)) < currentSelectedRecipe.costCone) {
    return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  }
  StartPlacing(true);
}

void UI_BuildPanel::StartPlacing(bool purchase) {
  PlayUISound(&SoundManager::sfx_UI_Common);
  // Has to be set before SetRecipe, so that the building's recipe says how it is to be paid for.
  currentSelectedRecipe.userChoosePurchase = purchase;
  const Vec2 viewCentre = Camera::main->Object().Position();
  BuildingObject* building =
      ResourceLoader::instance->GetObject(currentSelectedRecipe.outputId, ToVec3(viewCentre)).Get<BuildingObject>();
  // The building needs its recipe before LetsBuild starts the placing.
  building->SetRecipe(currentSelectedRecipe);
  building->LetsBuild();
  // DestroySelf refuses while the tutorial holds the panel, so the hold is released before
  // closing.
  TutorialManager::ReleasePanel();
  DestroyWithoutSound();
}

void UI_BuildPanel::DestroySelf() {
  if (IsClosing() || TutorialManager::IsHoldingPanel()) return;
  // The tutorial manager may be absent, and then there is nobody to tell.
  if (TutorialManager::instance) TutorialManager::instance->OnHideBuild();
  UI_ExplainBubble::instance->HideAnimation();
  UI_SaveMemoryPanel::DestroySelf();
}
