// The player's quests and achievements, and the hub of the game events that they count. One for each camp scene; the
// stored records carry the quests from one scene to the next.
#pragma once

#include <memory>
#include <vector>

#include "items/item.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_component.h"
#include "quests/quest.h"

enum class BuildingObjectType;
enum class NatureObjectType;

class QuestManager final : public SceneComponent {
 public:
  static constexpr int kAchievementCount = 11;
  // Stands in the list when every line has ended, and can never be finished.
  static constexpr int kPlaceholderQuest = -1;
  static inline Ref<QuestManager> instance;

  void OnCreate() override { instance = this; }
  // Sets up or loads the quests. Events raised before this count for nothing.
  void Init();

  // The game reports these after its own change. Outside a camp they do nothing.
  static void OnGetItem(Item item);
  static void OnBuildBuilding(BuildingObjectType bType);
  static void OnCollectNature(NatureObjectType nType);
  static void OnGetPineCone(int amount);
  static void OnConsumePineCone(int amount);
  static void OnGetGoldCone(int amount);
  static void OnConsumeGoldCone(int amount);
  static void OnLevelUpCamp(int amount = 1);
  static void OnRecruit(int amount = 1);
  // 0 wood, 1 charcoal, 2 coal.
  static void OnAddFuel(int fuelKind);
  static void OnVisit(bool isSpecial, bool visitNewGuest);
  static void OnReputation(int rise);
  static void OnSkin(int amount = 1);
  static void OnDonation(int points);
  static void OnAdWatch(int views = 1);

  // Already counting, and not yet stored. Null for an id that the tables do not know.
  static std::unique_ptr<Quest> MakeQuest(int questId);
  static std::unique_ptr<Quest> MakeAchieve(int achieveId, int achieveLevel);

  void SaveQuest(int index) const;
  void SaveQuest(const Quest& quest) const;
  void SaveAchieve(int index) const;
  void SaveAchieve(const Quest& quest) const;

  // These pay a complete quest and put its successor in its place, which ends the life of `quest`.
  void OnClickFinishQuest(Quest& quest);
  void OnClickFinishAchieve(Quest& quest);

  // By rising id.
  std::vector<std::unique_ptr<Quest>> currentQuestList;
  // Slot k holds achievement k.
  std::vector<std::unique_ptr<Quest>> currentAchieve;

  Event<Item> onGetItem;
  Event<BuildingObjectType> onBuildBuilding;
  Event<NatureObjectType> onCollectNature;
  Event<int> onGetPineCone;
  Event<int> onConsumePineCone;
  Event<int> onGetGoldCone;
  Event<int> onConsumeGoldCone;
  Event<int> onLevelUpCamp;
  Event<int> onRecruit;
  Event<int> onAddFuel;
  Event<bool, bool> onVisit;
  Event<int> onReputation;
  Event<int> onSkin;
  Event<int> onDonation;
  Event<int> onAdWatch;

 private:
  void QuestProgressCheckFor_Version_1_3_2() const;
  void LoadQuests();
  void LoadAchievements();
  void AddNewQuest();
  void CheckNewQuestAndAdd();
  void OpenQuest(int questId);
  void AdvanceLine(int finishedId);
  void SortQuestList();
};
