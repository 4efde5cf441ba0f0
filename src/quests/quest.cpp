/*
 * Holds the counting that the kinds of quest share. A kind sets its counts and has its event lead
 * to Count, which raises the progress, lights the badge at the target and saves, until Finish pays
 * the reward and ends it.
 */
#include "quests/quest.h"

#include <fmt/core.h>

#include "core/cone_type.h"
#include "quests/quest_manager.h"
#include "quests/quest_text.h"
#include "ui/ui_manager.h"

Quest::Quest(int id, int reward, bool achieve)
    : isAchieve(achieve), questID(id), rewardIsPineCone(reward < 0), rewardCone(std::abs(reward)) {}

void Quest::Finish() {
  // Set before the payment, so that Count ignores anything the payment itself brings about.
  finished_ = true;
  ConeType::Add(ConeType::PineOrGold(rewardIsPineCone), rewardCone);
}

std::string Quest::ObjectiveString() const { return QuestText::Of(QuestText::Objective::None); }

std::string Quest::GetSaveString() const { return fmt::format("{},{},{}", questID, progressCurrent, level); }

void Quest::SaveSelf() const {
  if (isAchieve) {
    QuestManager::instance->SaveAchieve(*this);
  } else {
    QuestManager::instance->SaveQuest(*this);
  }
}

void Quest::SetCounts(int progress, int target) {
  progressCurrent = progress;
  progressMax = target;
}

void Quest::CountEvery(Event<int>& event) { event.Subscribe(this, Bind(this, &Quest::Count)); }

void Quest::Count(int amount) {
  if (finished_) return;
  // The sum saturates instead of overflowing, then stops at the target: 8 of 10 plus 5 gives 10.
  // An amount of 0 still runs the check and saves.
  progressCurrent = std::min(SaturatingAdd(progressCurrent, amount), progressMax);
  if (CheckFinish()) UIManager::instance->QuestNewSetActive(true);
  SaveSelf();
}
