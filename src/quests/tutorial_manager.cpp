/*
 * Runs the tutorial as a loop over numbered steps. ExplainStep shows the chief's bubble, whose end
 * calls LoadTutorialAction to prepare the screen. A tap on the clicker or a report from the game
 * then reaches OnClickTutorialClicker, which moves the number on, and CompleteCurrentTutorial
 * stores it where the row says so and explains the next step. Steps that open the quest panel also
 * wait for its claim and its closing, tracked by isWaitingPanel, clearFirst and clearSecond.
 */
#include "quests/tutorial_manager.h"

#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "core/text_manager.h"
#include "platform/render/draw_modifiers.h"
#include "platform/routines/waits.h"
#include "platform/storage/prefs_store.h"
#include "quests/quest_manager.h"
#include "quests/tutorial_pointer.h"
#include "quests/tutorial_steps.h"
#include "ui/ui_manager.h"
#include "ui/ui_save_memory_panel.h"
#include "ui/ui_text_bubble.h"
#include "world/input_handler.h"
#include "world/world.h"

using namespace TutorialStep;

namespace {

constexpr Vec2 kPawOnBubble{1.2f, 3.3f};
constexpr Vec2 kFirstDrops{34, 39};
// What the hardest step takes. A chief who was refused a job would leave the tutorial waiting for it.
constexpr int kEnergyForAStep = 5;

void HidePaws() {
  TutorialPointer_UI::instance->Hide();
  TutorialPointer_World::instance->Hide();
}

// The list is kept by rising id, so the front is the earliest open quest.
bool HasQuestToClaim() {
  const auto& quests = QuestManager::instance->currentQuestList;
  return !quests.empty() && quests.front()->CheckFinish();
}

}  // namespace

void TutorialManager::LoadTutorialText(const std::optional<std::string>& msg, const BubbleEvent& endEvent) {
  // A step with no text goes straight on, as there is no bubble whose end could do it.
  if (!msg || msg->empty()) return endEvent();
  FollowChief();
  UI_TextBubble& bubble = *ResourceLoader::instance->GetTextBubble(speaker, 0);
  // It takes the speaker's place in the order of drawing, in front of the display.
  bubble.Object().Get<SortingGroup>()->overrideSorting = false;
  bubble.Init(*msg, endEvent);
  TutorialPointer_World::instance->SetActive(speaker, kPawOnBubble, false);
}

void TutorialManager::ExplainStep() {
  LoadTutorialText(TextManager::instance().GetTutorialBubble(tutorialProgress),
                   Bind(this, &TutorialManager::LoadNextTutorialAction));
}

void TutorialManager::LoadTutorialAction(int progress) {
  tutorialProgress = progress;
  HidePaws();
  // Leaves before the row is looked up, but after the last step's paws are hidden.
  if (progress >= Farewell) return EndTutorial();

  const TutorialStepRow& row = TutorialRow(progress);
  const HudGroups& groups = UIManager::instance->groups;
  InputHandler& input = *InputHandler::instance;
  if (!row.continues) ClearScreen();
  if (row.gift) PlayerData::AddItem(*row.gift);
  if (row.control) (groups.*row.control)->interactable = true;
  // Tops the chief up to the minimum and no further: with 3 energy he gains 2.
  if (Worker* chief = WorkerManager::instance->Ceo(); chief->CurrentEnergy() < kEnergyForAStep) {
    chief->RegenEnergy(kEnergyForAStep - chief->CurrentEnergy());
  }

  switch (progress) {
    case Sweep:
      TutorialPointer_World::instance->SetActive(kFirstDrops, true);
      input.itemCatchable = true;
      StartRoutine(ItemCatchChecker());
      break;
    case Craft:
      input.objectSelectable = true;
      break;
    case OpenChief:
      groups.quest->interactable = false;
      break;
    case SecondQuest:
      input.cameraMovable = true;
      groups.collect->interactable = true;
      break;
    case Build:
      // OnBuildSuccess ends this subscription at the first building.
      QuestManager::instance->onBuildBuilding.Subscribe(this, Bind(this, &TutorialManager::OnBuildSuccess));
      break;
  }
  // Without onTap the clicker stays off, and the step waits for a report, such as OnBuildSuccess,
  // to move it on.
  if (!row.onTap) return;
  tutorialClicker->SetActive(true);
  PlaceClicker();
}

// Serves both taps and reports from the game. An active clicker means a tap, so its state is read
// before it is switched off, and only a tap runs the row's onTap.
void TutorialManager::OnClickTutorialClicker() {
  const int step = tutorialProgress;
  const TutorialStepRow& row = TutorialRow(step);
  const bool tapped = tutorialClicker->IsActive();
  tutorialClicker->SetActive(false);
  HidePaws();

  if (tapped) {
    // The screen is cleared before onTap, or the panel that onTap opens would be closed again. The
    // hold is set after both, because ClearScreen resets it.
    if (!row.continues) ClearScreen();
    row.onTap();
    isDontDestroy = row.opensPanel;
  }
  isWaitingPanel = tapped && row.opensPanel;
  if (step == CollectModeOn || step == CollectModeOff) UIManager::instance->groups.collect->interactable = false;
  // A tap at SecondQuest only opens the panel, and the number stays. Once the quest is claimed and
  // the panel closed, OnCloseQuest calls this again with the clicker off, and the step moves on.
  if (step != SecondQuest || !tapped) {
    ++tutorialProgress;
    CompleteCurrentTutorial();
  }
  // Only a damaged save lacks the quest. The panel must not wait for a claim that cannot be made.
  if (tapped && (step == OpenQuests || step == SecondQuest) && !HasQuestToClaim()) OnClearQuest();
}

void TutorialManager::CompleteCurrentTutorial() {
  if (TutorialRow(tutorialProgress).stored) SaveTutorialProgress();
  // These two wait for the tree to fall and for the quest panel to close.
  if (tutorialProgress != CollectModeOff && tutorialProgress != SelectCentre) ExplainStep();
}

void TutorialManager::SaveTutorialProgress() const {
  PrefsStore::SetInt(PrefKeys::kTutorialProgress, tutorialProgress);
}

// The later steps let the player wander, and whatever was opened on the way would hide the control or take its tap.
void TutorialManager::ClearScreen() {
  isDontDestroy = false;
  for (const Ref<UI_SaveMemoryPanel>& panel :
       UIManager::instance->cameraSpace->GetAllInChildren<UI_SaveMemoryPanel>()) {
    // A panel that is already closing is left to finish.
    if (!panel->IsClosing()) panel->DestroyWithoutSound();
  }
  if (UIManager::instance->inputMode == WorldInputMode::Build) UIManager::instance->SetNormalMode();
  World::instance->CancelSelect();
}

Routine TutorialManager::ItemCatchChecker() {
  co_await Until([] { return InputHandler::instance->itemCatcher->IsActive(); });
  OnClickTutorialClicker();
}

void TutorialManager::OnTreeCollectSuccess() {
  // Once the step has been explained the clicker is up, so another felled tree does not explain it
  // again.
  if (tutorialProgress == CollectModeOff && !tutorialClicker->IsActive()) ExplainStep();
}

void TutorialManager::OnClearQuest() {
  // A quest claimed at any other step leaves the tutorial as it is.
  if (!isWaitingPanel || (tutorialProgress != SelectCentre && tutorialProgress != SecondQuest)) return;
  isDontDestroy = false;
  if (tutorialProgress == SelectCentre) {
    UIManager::instance->groups.quest->interactable = false;
    clearFirst = true;
    SaveTutorialProgress();
  } else {
    clearSecond = true;
    // The number in memory stays at SecondQuest until the panel closes, but the stored one is
    // already past the claim, which cannot be made twice.
    PrefsStore::SetInt(PrefKeys::kTutorialProgress, OpenBuild);
  }
}

void TutorialManager::OnCloseQuest() {
  if (!isWaitingPanel) return;
  // Here the number has already moved on, so the step only needs explaining. At SecondQuest it has
  // not, so that branch goes through OnClickTutorialClicker.
  if (tutorialProgress == SelectCentre && clearFirst) {
    isWaitingPanel = false;
    HidePaws();
    ExplainStep();
  } else if (tutorialProgress == SecondQuest && clearSecond) {
    OnClickTutorialClicker();
  }
}

void TutorialManager::OnHideCraft() {
  // firstCraft lets only the first closing subscribe, however often the panel is opened while the
  // cloth is awaited.
  if (tutorialProgress != Craft || !firstCraft) return;
  firstCraft = false;
  isWaitingPanel = false;
  HidePaws();
  QuestManager::instance->onGetItem.Subscribe(this, Bind(this, &TutorialManager::TutorialOnGetItem));
}

void TutorialManager::TutorialOnGetItem(Item item) {
  if (item.ID() != kCloth) return;
  // Without this, later cloth would push the tutorial on from whatever step it had reached.
  QuestManager::instance->onGetItem.Unsubscribe(this);
  OnClickTutorialClicker();
}

void TutorialManager::OnWorkerUIDestroy() {
  if (tutorialProgress == Feed) TutorialPointer_UI::instance->Hide();
}

void TutorialManager::OnItemSelectFinish() {
  if (tutorialProgress == Feed) OnClickTutorialClicker();
}

void TutorialManager::OnHideBuild() {
  if (tutorialProgress == Build) TutorialPointer_UI::instance->Hide();
}

void TutorialManager::OnBuildSuccess(BuildingObjectType) {
  QuestManager::instance->onBuildBuilding.Unsubscribe(this);
  OnClickTutorialClicker();
}
