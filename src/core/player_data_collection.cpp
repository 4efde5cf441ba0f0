// The album of guests, and the choice of who comes next.
#include <span>

#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kNoKind = -1;
// The walk through the known kinds stops at each with a chance of one in this many. The guest boost lengthens the
// odds, so that the walk reaches the rarer kinds more often.
constexpr int kStopOdds = 6;
constexpr int kBoostedStopOdds = 12;
constexpr int kBoostedSpecialStopOdds = 9;

// The looks from 24 to 99 belong to neither group, so callers must handle a look that fails both
// this test and the next.
bool IsNormalLook(int look) { return look >= 0 && look < PlayerData::collectionCount; }

bool IsSpecialLook(int look) {
  return PlayerData::IsSpecialGuestID(look) &&
         PlayerData::IndexToSpecialGuestID(look) < PlayerData::specialCollectionCount;
}

// The values are held to the range of CollectType before the cast, so a damaged save cannot
// produce a state outside the enum.
void LoadStates(std::span<CollectType> states, PrefKeys::Family keys) {
  for (int kind = 0; kind < std::ssize(states); ++kind) {
    states[kind] = static_cast<CollectType>(ReadIntInRange(keys(kind), 0, 0, static_cast<int>(CollectType::Own)));
  }
}

// The last of the leading unlocked kinds whose threshold is met. An unlocked kind 0 is always in reach.
int HighestInReach(std::span<const CollectType> states, std::span<const int> thresholds) {
  // The search stops at the first locked kind, and any unlocked kind behind that gap is ignored.
  // If kind 0 is locked the result is -1, which is kNoKind. For normal guests with kinds 0 to 4
  // open and a reputation of 250, the loop below steps from 4 (500) past 3 (300) to 2 (200).
  int kind = static_cast<int>(std::find(states.begin(), states.end(), CollectType::Lock) - states.begin()) - 1;
  while (kind > 0 && thresholds[kind] > PlayerData::Reputation()) --kind;
  return kind;
}

// Goes down from `highest`, so the rarest guest not yet owned is found first. Given a result of
// HighestInReach, no kind on the way is locked. Testing for kNoKind first keeps -1 from being used
// as an index, both on entry and when every kind is owned.
int NewestStranger(std::span<const CollectType> states, int highest) {
  while (highest != kNoKind && states[highest] == CollectType::Own) --highest;
  return highest;
}

// Common kinds are tried first, so each further kind is less likely. Kind 10 is reached only after
// ten misses: about 16% of the time at odds of 6, about 42% at 12. A negative `highest` gives
// kNoKind at once.
int WalkUpTo(int highest, int odds) {
  for (int kind = 0; kind <= highest; ++kind) {
    if (Random::Range(0, odds) == 0) return kind;
  }
  return kNoKind;
}

// The quests are told here, so each path through GetNewGuestID must end in exactly one call. A
// special kind becomes its look by adding 100, so kind 3 returns 103.
int Visit(int kind, bool isSpecial, bool isNew) {
  QuestManager::OnVisit(isSpecial, isNew);
  return isSpecial ? PlayerData::SpecialGuestIDToIndex(kind) : kind;
}

int CountOwned(std::span<const CollectType> states) {
  return static_cast<int>(std::count(states.begin(), states.end(), CollectType::Own));
}

}  // namespace

void PlayerData::LoadCollectionRegion() {
  LoadStates(currentCollectState, PrefKeys::kGuestState);
  // Set whatever the save says. GetNewGuestID relies on it for a guest to fall back on, and
  // GetNewWorkerID for at least one owned kind to draw from.
  currentCollectState[0] = CollectType::Own;
  LoadStates(currentSpecialCollectState, PrefKeys::kSpecialGuestState);
}

// Strangers come before known guests, and special strangers before normal ones. The collection
// states are only read here; OnGuestVisit turns a stranger into an owned kind.
int PlayerData::GetNewGuestID() {
  const int topSpecial = HighestInReach(currentSpecialCollectState, NumericDB::needSpecialReputation);
  const int topNormal = HighestInReach(currentCollectState, NumericDB::needReputation);
  const bool boosted = GuestBoostCoupon() > 0;

  int kind = NewestStranger(currentSpecialCollectState, topSpecial);
  if (kind != kNoKind) return Visit(kind, true, true);
  kind = NewestStranger(currentCollectState, topNormal);
  if (kind != kNoKind) return Visit(kind, false, true);
  // With kinds 0 to 5 in reach and no boost, all six are passed about 33% of the time, and only
  // then do the special kinds get a turn.
  kind = WalkUpTo(topNormal, boosted ? kBoostedStopOdds : kStopOdds);
  if (kind != kNoKind) return Visit(kind, false, false);
  // The rarest special kind comes only once, until a rarer one is in reach.
  kind = WalkUpTo(topSpecial - 1, boosted ? kBoostedSpecialStopOdds : kStopOdds);
  if (kind != kNoKind) return Visit(kind, true, false);
  // Reached when both walks pass everyone. Kind 0 is owned from the load on, so topNormal is at
  // least 0.
  return Visit(topNormal, false, false);
}

void PlayerData::OnGuestVisit(int guestLookID) {
  // A guest already owned changes nothing, so repeated visits neither write to the store nor light
  // the album's badge again.
  if (GetCurrentCollectState(guestLookID) == CollectType::Own) return;
  constexpr int kOwn = static_cast<int>(CollectType::Own);
  if (IsNormalLook(guestLookID)) {
    currentCollectState[guestLookID] = CollectType::Own;
    WriteNow(PrefKeys::kGuestState(guestLookID), kOwn);
  } else if (IsSpecialLook(guestLookID)) {
    const int kind = IndexToSpecialGuestID(guestLookID);
    currentSpecialCollectState[kind] = CollectType::Own;
    WriteNow(PrefKeys::kSpecialGuestState(kind), kOwn);
  }
  UIManager::instance->CollectionNewSetActive(true);
}

void PlayerData::UpdateSpecialGuestCollect() {
  // The thresholds rise with the kind, so the first one not met ends the loop. A reputation of
  // 6000 covers the kinds 0 to 2, at 1000, 2000 and 5000.
  for (int kind = 0; kind < specialCollectionCount && Visitable(SpecialGuestIDToIndex(kind)); ++kind) {
    // Only locked kinds move on; without this an owned guest would fall back to Unlock.
    if (currentSpecialCollectState[kind] != CollectType::Lock) continue;
    currentSpecialCollectState[kind] = CollectType::Unlock;
    PrefsStore::SetInt(PrefKeys::kSpecialGuestState(kind), static_cast<int>(CollectType::Unlock));
  }
  PrefsStore::Flush();
}

CollectType PlayerData::GetCurrentCollectState(int index) {
  if (IsNormalLook(index)) return currentCollectState[index];
  // A look that belongs to neither group counts as locked.
  return IsSpecialLook(index) ? currentSpecialCollectState[IndexToSpecialGuestID(index)] : CollectType::Lock;
}

// Looks at reputation alone; whether the kind is unlocked or owned plays no part.
bool PlayerData::Visitable(int guestIndex) {
  if (IsNormalLook(guestIndex)) return finalReputation >= NumericDB::needReputation[guestIndex];
  return IsSpecialLook(guestIndex) &&
         finalReputation >= NumericDB::needSpecialReputation[IndexToSpecialGuestID(guestIndex)];
}

int PlayerData::GetOwnGuestCount() { return CountOwned(std::span(currentCollectState).subspan(1)); }

int PlayerData::GetOwnSpecialGuestCount() { return CountOwned(currentSpecialCollectState); }

int PlayerData::GetNewWorkerID() {
  // Draws a place among the owned kinds, so that each is equally likely. If 0, 2 and 5 are owned
  // and the draw is 1, the loop passes 0 and returns 2. The counter drops only at owned kinds,
  // because the test before it fails for the others.
  int skip = Random::Range(0, CountOwned(currentCollectState));
  for (int kind = 0; kind < collectionCount; ++kind) {
    if (currentCollectState[kind] == CollectType::Own && skip-- == 0) return kind;
  }
  return 0;
}
