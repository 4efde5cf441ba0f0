/*
 * Keeps one research line selected and redraws the page from the save whenever the selection
 * changes or the selected research stops running. A freshly looked-up recipe fills in the next
 * level, and then the page takes one of two forms: a running line lends its gauge and percentage
 * text to the worker manager, while a waiting line has its stored progress written by the panel
 * itself. A successful start or a cancel closes the panel. Buying pays gold cones in place of time
 * and materials and hands the recipe to the worker manager to finish.
 */
#include "panels/ui_research_panel.h"

#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "items/recipe_manager.h"
#include "items/research_data.h"
#include "panels/ui_research_element.h"
#include "platform/text/strings.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text.h"
#include "ui/level_label.h"
#include "ui/ui_explain_bubble.h"
#include "ui/ui_manager.h"

namespace {

// The rows of "research/button".
enum ButtonLabel { kStart, kCancel, kContinue, kNeedsReputation };
constexpr int kMinutesText = 1;

std::string Label(ButtonLabel row) { return TextManager::instance().GetUIText("research/button", row); }

bool IsFinished(const ResearchRecipe& recipe) { return recipe.researchLevel >= kMaxResearchLevel; }

// ShowNextLevel asks for the price of a finished line too, so the level is capped: a line at
// kMaxResearchLevel looks up kMaxResearchLevel - 1.
int GoldPrice(const ResearchRecipe& recipe) {
  return ResearchData::instance->GetNeedGoldCone(std::min(recipe.researchLevel, kMaxResearchLevel - 1));
}

}  // namespace

void UI_ResearchPanel::OnBegin() {
  for (int i = 0; i < std::ssize(elements); ++i) {
    elements[i]->Init(i, this);
    elements[i]->txt_Level->text = LevelLabel::Compact(PlayerData::ResearchLv_WithIndex(i), kMaxResearchLevel);
  }
  OnClickResearchSlot(std::max(0, WorkerManager::instance->CurrentProgressResearch()));
}

// showsRunning_ holds the form that was last drawn. ShowSelected stores the new state, so the
// switch from running to waiting redraws the page once and not on every frame.
void UI_ResearchPanel::OnFrame() {
  UI_SaveMemoryPanel::OnFrame();
  // A worker who runs out of energy stops by itself, and the button must not go on offering that.
  if (showsRunning_ && !IsSelectedRunning() && !IsClosing()) ShowSelected();
}

void UI_ResearchPanel::DestroySelf() {
  // The bubble is a shared instance, not a part of this panel, so closing the panel has to hide it
  // explicitly.
  UI_ExplainBubble::instance->Hide();
  UI_SaveMemoryPanel::DestroySelf();
}

ResearchRecipe UI_ResearchPanel::SelectedRecipe() const {
  return RecipeManager::GetResearchRecipe(recentSelectedIndex, PlayerData::ResearchLv_WithIndex(recentSelectedIndex));
}

bool UI_ResearchPanel::IsSelectedRunning() const {
  return recentSelectedIndex == WorkerManager::instance->CurrentProgressResearch();
}

void UI_ResearchPanel::OnClickResearchSlot(int id) {
  // The index is -1 until the first selection, which OnBegin makes: there is no old cell to
  // restore then, and no click sound is due.
  if (recentSelectedIndex >= 0) {
    elements[recentSelectedIndex]->SetBgColor(Colors::kBlack);
    PlayUISound(&SoundManager::sfx_UI_Item);
  }
  recentSelectedIndex = id;
  elements[id]->SetBgColor(Colors::kGray);
  // An open bubble may still explain a material of the line that was selected before.
  UI_ExplainBubble::instance->Hide();
  ShowSelected();
}

void UI_ResearchPanel::ShowSelected() {
  const ResearchRecipe recipe = SelectedRecipe();
  ShowNextLevel(recipe);
  showsRunning_ = IsSelectedRunning();
  if (showsRunning_) {
    ShowRunning();
  } else {
    ShowWaiting(recipe);
  }
}

void UI_ResearchPanel::ShowNextLevel(const ResearchRecipe& recipe) {
  txt_ResearchName->text = recipe.researchName;
  txt_ResearchExplain->text = recipe.researchExplain;
  txt_Energy->text = fmt::format("x{}", recipe.costEnergy);
  // Part minutes are dropped: a requireTime of 150 shows as 2.
  txt_TimeCost->text = fmt::format("{}{}", Truncate(recipe.requireTime / 60),
                                   TextManager::instance().GetUIText("research/text", kMinutesText));
  txt_BuyPrice->text = std::to_string(GoldPrice(recipe));
  levelMax->SetActive(IsFinished(recipe));
  effort->SetActive(!IsFinished(recipe));
  // A level that has progress has spent its materials.
  const bool spent = recipe.currentProgress > 0;
  // One of three things stands here: the maximum mark for a finished line, the spent mark for a
  // level with progress, or the materials themselves. An empty bundle is shown in the first two
  // cases.
  materialsSpent->SetActive(spent && !IsFinished(recipe));
  materials.Show(spent || IsFinished(recipe) ? ItemBundle() : recipe.requireMaterials);
}

void UI_ResearchPanel::ShowRunning() const {
  // From here on the worker manager has the text and the gauge, until ShowWaiting replaces them
  // with null.
  WorkerManager::instance->ResearchProgressTextTracking(txt_Progress, img_Gauge);
  txt_ResearchButton->text = Label(kCancel);
  ResearchButton->interactable = true;
  // A running research must be cancelled before it can be bought.
  BuyButton->interactable = false;
}

void UI_ResearchPanel::ShowWaiting(const ResearchRecipe& recipe) const {
  // Withdraws the widgets that ShowRunning may have handed over, before the stored progress is
  // written into them below.
  WorkerManager::instance->ResearchProgressTextTracking(nullptr, nullptr);
  txt_Progress->text = fmt::format("{}%", recipe.currentProgress);
  // Progress is a percentage and the gauge takes a fraction, so 45 fills 0.45 of it.
  img_Gauge->fillAmount = static_cast<float>(recipe.currentProgress) / 100;

  const int need = ResearchData::instance->GetNeedReputation(recipe.recipeIndex, recipe.researchLevel);
  const bool famousEnough = PlayerData::Reputation() >= need;
  // Missing reputation outranks progress: with 49 of 50 needed, even a half-done line shows the
  // requirement and its button is disabled.
  txt_ResearchButton->text = famousEnough ? Label(recipe.currentProgress != 0 ? kContinue : kStart)
                                          : FormatText(Label(kNeedsReputation), need);
  ResearchButton->interactable = famousEnough;
  BuyButton->interactable = true;
}

void UI_ResearchPanel::OnClickResearchStart() {
  const ResearchRecipe recipe = SelectedRecipe();
  if (IsFinished(recipe)) return UIManager::instance->Notice(NoticeCode::ResearchAtMaxLevel);
  // The running line is tested first, because the same button then means cancel and must not try
  // to start the research again.
  if (IsSelectedRunning()) {
    WorkerManager::instance->CancelResearch();
    PlayUISound(&SoundManager::sfx_UI_Negative);
  } else if (WorkerManager::instance->TryResearchAction(recipe)) {
    PlayUISound(&SoundManager::sfx_UI_Common);
  } else {
    // A refused start leaves the panel open, so the player can choose another line.
    return PlayUISound(&SoundManager::sfx_Warning);
  }
  DestroyWithoutSound();
}

void UI_ResearchPanel::OnClickResearchBuy() {
  const ResearchRecipe recipe = SelectedRecipe();
  if (IsFinished(recipe)) return UIManager::instance->Notice(NoticeCode::ResearchAtMaxLevel);
  // Too little gold ends the click without a sound or a notice.
  if (PlayerData::GoldCone() < GoldPrice(recipe)) return;
  PlayerData::AddGoldCone(-GoldPrice(recipe));
  // Progress means that the materials were already taken at the start, so the buyer, who pays the
  // full gold price, gets them back.
  if (recipe.currentProgress > 0) {
    for (const Item& spent : recipe.requireMaterials) PlayerData::AddItem(spent);
  }
  WorkerManager::instance->ResearchEnd(recipe);
}
