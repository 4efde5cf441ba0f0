/*
 * Pays out finished quests and achievements, puts their successors in place and keeps the stored
 * records in step with both lists. A claimed quest leaves its list, AdvanceLine notes its id and
 * opens what follows, and SortQuestList restores the order and rewrites the records. An
 * achievement is replaced in its own slot by its next level, so one record is enough. Both claims
 * flush after their last write.
 */
#include "quests/quest_manager.h"

#include <algorithm>

#include "panels/ui_quest_panel.h"
#include "platform/storage/prefs_store.h"
#include "quests/quest_lines.h"
#include "quests/tutorial_manager.h"
#include "ui/ui_manager.h"

namespace {

// -1 when no slot holds it.
int SlotOf(const Quest& quest, const std::vector<std::unique_ptr<Quest>>& slots) {
  const auto slot = std::find_if(slots.begin(), slots.end(), [&](const auto& held) { return held.get() == &quest; });
  return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

void RefreshPanel() {
  if (UI_QuestPanel* panel = UIManager::instance->currentQuestPanel) panel->RefreshQuestContent();
}

}  // namespace

void QuestManager::SaveQuest(int index) const {
  PrefsStore::SetString(PrefKeys::kQuestRecord(index), currentQuestList[index]->GetSaveString());
}

// A quest that is not in the list is skipped without a write, as it has no slot to be stored
// under.
void QuestManager::SaveQuest(const Quest& quest) const {
  if (const int slot = SlotOf(quest, currentQuestList); slot >= 0) SaveQuest(slot);
}

void QuestManager::SaveAchieve(int index) const {
  PrefsStore::SetString(PrefKeys::kAchievementRecord(index), currentAchieve[index]->GetSaveString());
}

void QuestManager::SaveAchieve(const Quest& quest) const {
  if (const int slot = SlotOf(quest, currentAchieve); slot >= 0) SaveAchieve(slot);
}

void QuestManager::OnClickFinishQuest(Quest& quest) {
  const int slot = SlotOf(quest, currentQuestList);
  if (slot < 0 || !quest.CheckFinish()) return;
  // Copied because erase destroys the quest behind the reference, and AdvanceLine still needs its
  // id.
  const int finishedId = quest.questID;
  quest.Finish();
  currentQuestList.erase(currentQuestList.begin() + slot);
  AdvanceLine(finishedId);
  SortQuestList();
  RefreshPanel();
  if (TutorialManager::instance) TutorialManager::instance->OnClearQuest();
  PrefsStore::Flush();
}

void QuestManager::OnClickFinishAchieve(Quest& quest) {
  const int slot = SlotOf(quest, currentAchieve);
  if (slot < 0 || !quest.CheckFinish()) return;
  quest.Finish();
  // The id and level are read before the assignment destroys the old quest.
  currentAchieve[slot] = MakeAchieve(quest.questID, SaturatingAdd(quest.level, 1));
  SaveAchieve(slot);
  RefreshPanel();
  PrefsStore::Flush();
}

void QuestManager::OpenQuest(int questId) {
  const auto isThatQuest = [questId](const auto& quest) { return quest->questID == questId; };
  if (std::any_of(currentQuestList.begin(), currentQuestList.end(), isThatQuest)) return;
  // An unknown id adds nothing, and LoadQuests tells from the unchanged size that the record was
  // bad.
  if (std::unique_ptr<Quest> quest = MakeQuest(questId)) currentQuestList.push_back(std::move(quest));
}

void QuestManager::AdvanceLine(int finishedId) {
  const auto advance = [&](const QuestLine& line) {
    if (!line.Holds(finishedId)) return;
    PrefsStore::SetInt(line.Key(), finishedId);
    if (finishedId < line.last) OpenQuest(finishedId + 1);
  };
  advance(kFirstStepsLine);
  for (const QuestLine& line : kLaterLines) {
    advance(line);
    // The end of the first line starts all the later ones. Storing first - 1 means that nothing in
    // the line is finished: a line that begins at 100 gets 99.
    if (finishedId != kFirstStepsLine.last) continue;
    PrefsStore::SetInt(line.Key(), line.first - 1);
    OpenQuest(line.first);
  }
}

// The slots move, so every record and their count are written again.
void QuestManager::SortQuestList() {
  std::sort(currentQuestList.begin(), currentQuestList.end(),
            [](const auto& a, const auto& b) { return a->questID < b->questID; });
  const int count = static_cast<int>(currentQuestList.size());
  for (int slot = 0; slot < count; ++slot) SaveQuest(slot);
  // Loading stops at this count, so records left over beyond it are not read.
  PrefsStore::SetInt(PrefKeys::kQuestCount, count);
}
