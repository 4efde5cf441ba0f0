/*
 * Gives the kinds of quest their starting count, their event and their sentence. SetObjective
 * comes first: it stores what is asked for and starts the progress at zero or at what the player
 * already has. Init then subscribes to an event of QuestManager, whose instance must exist by
 * then. Some kinds pass every amount straight to Count, while others filter the event or work out
 * for themselves how much to add.
 */
#include "quests/quest_kinds.h"

#include "buildings/building_manager.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "items/item_bundle.h"
#include "quests/quest_manager.h"

using QuestText::Objective;
using QuestText::Word;

namespace {

// Indexed by CampFireQuest's objectiveItem, so the order must match the fuel numbers.
constexpr ItemId kFuels[] = {kLog, kCharcoal, kCoal};

QuestManager& Events() { return *QuestManager::instance; }

}  // namespace

void ItemQuest::SetObjective(Item requireItem, bool fromNowOn) {
  require = requireItem;
  SetCounts(fromNowOn ? 0 : PlayerData::ItemList().GetItemCountForQuest(require.ID()), require.Count());
}

void ItemQuest::Init() {
  Events().onGetItem.Subscribe(this, [this](Item gained) {
    if (gained.ID() == require.ID()) Count(gained.Count());
  });
}

std::string ItemQuest::Describe(Objective objective) const {
  // These two sentences take only the number, so the item's name is left out.
  const bool namesTheItem = objective != Objective::Water && objective != Objective::Fish;
  return namesTheItem ? QuestText::About(objective, require.Name(), progressMax)
                      : QuestText::Of(objective, progressMax);
}

void MoneyQuest::SetObjective(int count, bool pineCones) {
  isPineCone = pineCones;
  // The sign chooses the event and the wording, and the size is the target: -500 asks for 500 to
  // be spent. Init reads both flags, so they must be set before it runs.
  isConsume = count < 0;
  SetCounts(0, std::abs(count));
}

void MoneyQuest::Init() {
  if (isPineCone) {
    CountEvery(isConsume ? Events().onConsumePineCone : Events().onGetPineCone);
  } else {
    CountEvery(isConsume ? Events().onConsumeGoldCone : Events().onGetGoldCone);
  }
}

std::string MoneyQuest::ObjectiveString() const {
  return QuestText::About(Objective::Cones, QuestText::Of(isPineCone ? Word::PineCones : Word::GoldCones), progressMax,
                          QuestText::Of(isConsume ? Word::Spend : Word::Gain));
}

int BuildQuest::Standing() const {
  // Relies on the order of the enum: kinds up to and including Museum are counted, and later ones
  // give 0.
  const bool isOfMainCamp = require <= BuildingObjectType::Museum;
  return isOfMainCamp ? BuildingManager::instance->Count(require) : 0;
}

void BuildQuest::SetObjective(BuildingObjectType requireBuilding, int count) {
  require = requireBuilding;
  SetCounts(Standing(), count);
}

// A building is registered again when it is levelled up or moved, which builds nothing: only one more standing counts.
void BuildQuest::Init() {
  Events().onBuildBuilding.Subscribe(this, [this](BuildingObjectType registered) {
    // With a progress of 2, a third building adds 1, while one of the two registered again adds 0.
    // The max keeps the progress from falling when fewer stand than were counted.
    if (registered == require) Count(std::max(0, Standing() - progressCurrent));
  });
}

// After SetObjective the progress holds what stands now, so with 4 standing and 2 saved it stays
// at 4.
void BuildQuest::LoadProgress(int loadedProgress) { progressCurrent = std::max(progressCurrent, loadedProgress); }

std::string BuildQuest::ObjectiveString() const {
  const std::string name = TextManager::instance().GetBuildingObjectTypeName(static_cast<int>(require));
  return QuestText::About(Objective::Build, name, progressMax);
}

void CollectQuest::SetObjective(NatureObjectType nType, int count) {
  target = nType;
  SetCounts(0, count);
}

void CollectQuest::Init() {
  Events().onCollectNature.Subscribe(this, [this](NatureObjectType harvested) {
    // Each harvest counts as one, whatever it yields.
    if (harvested == target) Count(1);
  });
}

std::string CollectQuest::ObjectiveString() const {
  const std::string name = TextManager::instance().GetNatureObjectTypeName(static_cast<int>(target));
  return QuestText::About(Objective::Collect, name, progressMax);
}

void CampLevelQuest::SetObjective(int objectLevel, bool countsFromNow) {
  fromNowOn = countsFromNow;
  // With an objectLevel of 8, a player at level 5 lacks eight levels when counting from now on,
  // and three otherwise.
  SetCounts(fromNowOn ? 0 : PlayerData::Level(), objectLevel);
}

void CampLevelQuest::Init() { CountEvery(Events().onLevelUpCamp); }

std::string CampLevelQuest::ObjectiveString() const {
  return QuestText::Of(Objective::CampLevel, progressMax, QuestText::Of(fromNowOn ? Word::ByLevels : Word::ToLevel));
}

void CampFireQuest::SetObjective(int fuelKind) {
  objectiveItem = fuelKind;
  SetCounts(0, 1);
}

void CampFireQuest::Init() {
  Events().onAddFuel.Subscribe(this, [this](int fuelKind) {
    if (fuelKind == objectiveItem) {
      // Adds the whole target, so the first matching fuel completes the quest.
      Count(progressMax);
    } else {
      // Another fuel leaves the progress as it is, but the record is still stored.
      SaveSelf();
    }
  });
}

std::string CampFireQuest::ObjectiveString() const {
  // Keeps an index outside the table from being read; such a quest shows a fixed word instead of a
  // name.
  const bool isFuel = objectiveItem >= 0 && objectiveItem < std::ssize(kFuels);
  return QuestText::About(Objective::CampFire, isFuel ? Item(kFuels[objectiveItem], 1).Name() : "item_code", 1);
}

void VisitQuest::SetObjective(int count, bool isSpecial, bool visitNewGuest) {
  m_isSpecial = isSpecial;
  m_isVisitNewGuest = visitNewGuest;
  // For new guests the target is a total that includes the kinds already met: with 3 met and a
  // count of 5, two more are needed. Otherwise visits count from zero.
  const int kindsMet = isSpecial ? PlayerData::GetOwnSpecialGuestCount() : PlayerData::GetOwnGuestCount();
  SetCounts(visitNewGuest ? kindsMet : 0, count);
}

void VisitQuest::Init() {
  Events().onVisit.Subscribe(this, [this](bool isSpecial, bool isNewKind) {
    // The guest must be of the wanted sort, special or not. A kind met before counts only if the
    // quest does not ask for new ones.
    if (isSpecial == m_isSpecial && (isNewKind || !m_isVisitNewGuest)) Count(1);
  });
}

std::string VisitQuest::ObjectiveString() const {
  return QuestText::Of(m_isSpecial ? Objective::NewSpecialGuest : Objective::NewGuest);
}

void RecruitQuest::Init() { CountEvery(Events().onRecruit); }

void ReputationQuest::SetObjective(int reputationGoal) { SetCounts(PlayerData::Reputation(), reputationGoal); }

// The reputation falls when a building is pulled down or a cat leaves, and rises again when they come back: only a
// reputation above the best one so far counts.
void ReputationQuest::Init() {
  // The event's amount is ignored in favour of the present total. From a progress of 120, a fall
  // to 100 adds 0 and a later rise to 130 adds 10.
  Events().onReputation.Subscribe(this,
                                  [this](int) { Count(std::max(0, PlayerData::Reputation() - progressCurrent)); });
}

void ReputationQuest::LoadProgress(int loadedProgress) { progressCurrent = std::max(progressCurrent, loadedProgress); }

// The count is a total that includes the skins already owned, so a player who has enough meets the
// target at once.
void SkinQuest::SetObjective(int count) { SetCounts(PlayerData::GetHaveSkinKindsCount(), count); }

void SkinQuest::Init() { CountEvery(Events().onSkin); }

// Starts from everything donated so far, so the goal is a total and not an extra sum.
void DonationQuest::SetObjective(int donationGoal) { SetCounts(PlayerData::Donation(), donationGoal); }

void DonationQuest::Init() { CountEvery(Events().onDonation); }

void AdWatchQuest::Init() { CountEvery(Events().onAdWatch); }

void ResearchQuest::SetObjective(int researchIndex, int objectiveLevel) {
  // The inherited Init subscribes to nothing, so a line at level 3 with a goal of 5 stays at 3 of
  // 5 unless LoadProgress puts in another number.
  SetCounts(PlayerData::ResearchLv_WithIndex(researchIndex), objectiveLevel);
}
