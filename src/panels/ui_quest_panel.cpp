/*
 * Chooses a tab, clears the list and fills it with rows for that tab. OnClickTab selects and
 * scrolls to the top, then RefreshQuestContent rebuilds from the current tab, and can also be
 * called alone to rebuild in place. Quest rows come from the quest manager's lists; build
 * objectives come from ranges of building ids for the present camp, less those already claimed.
 */
#include "panels/ui_quest_panel.h"

#include "ads/more_game_quest.h"
#include "buildings/building_ids.h"
#include "core/sound_manager.h"
#include "panels/ui_quest_element.h"
#include "platform/scene/object_template.h"
#include "platform/storage/prefs_store.h"
#include "platform/tween/tween.h"
#include "platform/widgets/text.h"
#include "quests/quest_lines.h"
#include "quests/quest_manager.h"
#include "quests/tutorial_manager.h"
#include "world/world.h"

namespace {

// Both ends belong to the run, and the ids between them are taken one by one, so a new id placed
// inside a run becomes an objective.
struct ObjectiveRun {
  World::WorldType camp;
  PlacableObjectID first;
  PlacableObjectID last;
};

// The spa villa and the ski resort are bought, not built.
constexpr ObjectiveRun kObjectiveRuns[] = {
    {World::WorldType::Cave, PlacableObjectID::CaveTentSY, PlacableObjectID::BedC3},
    {World::WorldType::Playground, PlacableObjectID::CatBox, PlacableObjectID::Viking},
    {World::WorldType::SnowMountain, PlacableObjectID::Igloo, PlacableObjectID::MountainVillaS3},
    {World::WorldType::SnowMountain, PlacableObjectID::SmallSpa, PlacableObjectID::IcePalace},
};

void AddQuestRows(const std::vector<std::unique_ptr<Quest>>& quests, SceneObject* list) {
  for (const auto& quest : quests) Instantiate("UI/QuestElement", list).Get<UI_QuestElement>()->Init(*quest);
}

void SlideHeader(SceneObject* header, Text* label, bool raised) {
  constexpr float kSeconds = 0.5f;
  // Either part may be absent from a template, so each is checked by itself.
  if (header) Tween::MoveLocal(*header, {header->localPosition.x, raised ? 250 : 240}, kSeconds);
  if (label) Tween::Tint(*label, raised ? Colors::kWhite : Colors::kGray, kSeconds);
}

}  // namespace

void UI_QuestPanel::OnBegin() {
  const bool inMainCamp = World::IsMainCamp();
  // The enum promotes to int, so this reaches the overload that changes tabs and not the one that
  // moves the headers.
  OnClickTab(inMainCamp ? kQuests : kBuildObjectives);
  // The tab must be opened first, since listing the build objectives is what sets newtabCount.
  // With nothing to list, the achievements are shown instead.
  if ((inMainCamp ? PrefsStore::GetInt(PrefKeys::kQuestCount) : newtabCount) == 0) OnClickTab(kAchievements);
}

void UI_QuestPanel::DestroySelf() {
  // The tutorial can hold the panel open, and a panel already closing must not report its closing
  // twice.
  if (IsClosing() || TutorialManager::IsHoldingPanel()) return;
  UI_SaveMemoryPanel::DestroySelf();
  if (TutorialManager::instance) TutorialManager::instance->OnCloseQuest();
}

void UI_QuestPanel::OnClickTab(int index) {
  if (!tabs.SelectUnlessInTutorial(index)) return;
  // Another list starts at its top, while a claim keeps the place.
  content->localPosition.y = 0;
  RefreshQuestContent();
}

void UI_QuestPanel::OnClickTab(bool isQuestTab) {
  // Nothing moves if that header is already raised, and the achievements header cannot be raised
  // while a tutorial exists.
  if (isQuestTab == questTabOn || (!isQuestTab && TutorialManager::instance)) return;
  if (tabSound) PlayUISound(&SoundManager::sfx_UI_Tap);
  questTabOn = isQuestTab;
  SlideHeader(rect_Quest, txt_Quest, questTabOn);
  SlideHeader(rect_Achieve, txt_Achieve, !questTabOn);
  RefreshQuestContent();
}

void UI_QuestPanel::RefreshQuestContent() {
  // The old rows last until the end of the frame, and must take no room meanwhile.
  for (const auto& row : content->Children()) row->SetActive(false);
  content->DestroyChildren();
  questHint->SetActive(tabs.Current() == kQuests && PrefsStore::GetInt(PrefKeys::kQuestCount) > 0);
  switch (tabs.Current()) {
    case kQuests:
      AddQuestRows(QuestManager::instance->currentQuestList, content);
      break;
    case kAchievements:
      AddQuestRows(QuestManager::instance->currentAchieve, content);
      MoreGameQuest::AddRows(*content);
      break;
    case kBuildObjectives:
      ListBuildObjectives();
      break;
  }
}

void UI_QuestPanel::ListBuildObjectives() {
  // Counted anew with each listing, so claimed rows drop out of the number.
  newtabCount = 0;
  for (const ObjectiveRun& run : kObjectiveRuns) {
    if (run.camp != World::instance->worldType) continue;
    // Steps through the ids by value with the last one included; a run from 40 to 43 would give
    // four candidates.
    for (PlacableObjectID id = run.first; id <= run.last; id = id + 1) {
      if (UI_QuestElement_MiniCamp::IsClaimed(id)) continue;
      Instantiate("UI/QuestElement_MiniCamp", content).Get<UI_QuestElement_MiniCamp>()->Init(id);
      ++newtabCount;
    }
  }
}
