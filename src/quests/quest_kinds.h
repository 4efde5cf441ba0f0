// The kinds of quest. Each chooses the event it counts, where its count starts and the sentence it shows.
#pragma once

#include "items/item.h"
#include "quests/quest.h"
#include "quests/quest_text.h"

enum class BuildingObjectType;
enum class NatureObjectType;

// Counts an item however it is gained.
class ItemQuest : public Quest {
 public:
  using Quest::Quest;
  // Unless it counts from now on, it starts at what the player owns.
  void SetObjective(Item requireItem, bool fromNowOn);
  void Init() override;
  std::string ObjectiveString() const override { return Describe(QuestText::Objective::GetItem); }

 protected:
  std::string Describe(QuestText::Objective objective) const;

 private:
  Item require;
};

// An ItemQuest whose sentence says how to come by the item.
template <QuestText::Objective kSentence>
class WordedItemQuest final : public ItemQuest {
 public:
  using ItemQuest::ItemQuest;
  std::string ObjectiveString() const override { return Describe(kSentence); }
};

using ItemQuest_Cook = WordedItemQuest<QuestText::Objective::Cook>;
using ItemQuest_Craft = WordedItemQuest<QuestText::Objective::Craft>;
using ItemQuest_Buy = WordedItemQuest<QuestText::Objective::Buy>;
using ItemQuest_Water = WordedItemQuest<QuestText::Objective::Water>;
using ItemQuest_Fish = WordedItemQuest<QuestText::Objective::Fish>;
using ItemQuest_Syrup = WordedItemQuest<QuestText::Objective::Syrup>;
using ItemQuest_Coffee = WordedItemQuest<QuestText::Objective::Coffee>;

class MoneyQuest final : public Quest {
 public:
  using Quest::Quest;
  // A negative count asks for spending.
  void SetObjective(int count, bool pineCones);
  void Init() override;
  std::string ObjectiveString() const override;

 private:
  bool isPineCone = false;
  bool isConsume = false;
};

class BuildQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(BuildingObjectType requireBuilding, int count);
  void Init() override;
  std::string ObjectiveString() const override;
  // A quest that was opened on a side camp did not see what stands in the main camp.
  void LoadProgress(int loadedProgress) override;

 private:
  // How many of the kind stand in this camp.
  int Standing() const;

  BuildingObjectType require{};
};

class CollectQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(NatureObjectType nType, int count);
  void Init() override;
  std::string ObjectiveString() const override;

 private:
  NatureObjectType target{};
};

class CampLevelQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int objectLevel, bool countsFromNow);
  void Init() override;
  std::string ObjectiveString() const override;

 private:
  bool fromNowOn = false;
};

class CampFireQuest final : public Quest {
 public:
  using Quest::Quest;
  // 0 wood, 1 charcoal, 2 coal.
  void SetObjective(int fuelKind);
  void Init() override;
  std::string ObjectiveString() const override;

 private:
  int objectiveItem = 0;
};

class VisitQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int count, bool isSpecial, bool visitNewGuest);
  void Init() override;
  std::string ObjectiveString() const override;

 private:
  bool m_isSpecial = false;
  bool m_isVisitNewGuest = false;
};

class RecruitQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int count) { SetCounts(0, count); }
  void Init() override;
  std::string ObjectiveString() const override { return QuestText::Of(QuestText::Objective::Recruit); }
};

class ReputationQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int reputationGoal);
  void Init() override;
  std::string ObjectiveString() const override { return QuestText::Of(QuestText::Objective::Reputation, progressMax); }
  // The reputation may have risen while no quest was counting.
  void LoadProgress(int loadedProgress) override;
};

class SkinQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int count);
  void Init() override;
  std::string ObjectiveString() const override { return QuestText::Of(QuestText::Objective::Skin); }
};

class DonationQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int donationGoal);
  void Init() override;
  std::string ObjectiveString() const override { return QuestText::Of(QuestText::Objective::Donation, progressMax); }
};

class AdWatchQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int count) { SetCounts(0, count); }
  void Init() override;
  std::string ObjectiveString() const override { return QuestText::Of(QuestText::Objective::AdWatch); }
};

// Stands at the level that the line has when the quest is made, and counts nothing after that.
class ResearchQuest final : public Quest {
 public:
  using Quest::Quest;
  void SetObjective(int researchIndex, int objectiveLevel);
};
