// The game's reports, passed on to whichever quests are listening.
#include "quests/quest_manager.h"

namespace {

// Args is deduced from the event and from the arguments alike, so a report whose types differ from
// those of its event does not compile.
template <class... Args>
void Raise(Event<Args...> QuestManager::*event, Args... args) {
  // The manager is looked up anew for each report, because each camp scene has its own.
  if (QuestManager* quests = QuestManager::instance) (quests->*event).Raise(args...);
}

}  // namespace

// TutorialManager listens here too, for the first cloth after the craft panel closes.
void QuestManager::OnGetItem(Item item) { Raise(&QuestManager::onGetItem, item); }
void QuestManager::OnBuildBuilding(BuildingObjectType bType) { Raise(&QuestManager::onBuildBuilding, bType); }
void QuestManager::OnCollectNature(NatureObjectType nType) { Raise(&QuestManager::onCollectNature, nType); }
void QuestManager::OnGetPineCone(int amount) { Raise(&QuestManager::onGetPineCone, amount); }
void QuestManager::OnConsumePineCone(int amount) { Raise(&QuestManager::onConsumePineCone, amount); }
void QuestManager::OnGetGoldCone(int amount) { Raise(&QuestManager::onGetGoldCone, amount); }
void QuestManager::OnConsumeGoldCone(int amount) { Raise(&QuestManager::onConsumeGoldCone, amount); }
void QuestManager::OnLevelUpCamp(int amount) { Raise(&QuestManager::onLevelUpCamp, amount); }
void QuestManager::OnRecruit(int amount) { Raise(&QuestManager::onRecruit, amount); }
void QuestManager::OnAddFuel(int fuelKind) { Raise(&QuestManager::onAddFuel, fuelKind); }
// Both arguments are bool, so a swap would still compile and count the wrong visits. The order is
// isSpecial first, here and in the objective of VisitQuest.
void QuestManager::OnVisit(bool isSpecial, bool visitNewGuest) {
  Raise(&QuestManager::onVisit, isSpecial, visitNewGuest);
}
void QuestManager::OnReputation(int rise) { Raise(&QuestManager::onReputation, rise); }
void QuestManager::OnSkin(int amount) { Raise(&QuestManager::onSkin, amount); }
void QuestManager::OnDonation(int points) { Raise(&QuestManager::onDonation, points); }
void QuestManager::OnAdWatch(int views) { Raise(&QuestManager::onAdWatch, views); }
