// The skins that the player owns and that the workers wear.
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "quests/quest_manager.h"

namespace {

// Counts the copies owned and worn of each look id, in memory and in the preferences. The owned
// counts come from the save, but the worn ones are recounted from the workers, so the roster must
// be filled before LoadSkinRegion runs. After that UseSkin and UnuseSkin move the worn count one
// at a time.
constexpr int kLookIdCount = 150;
// Older saves numbered these skins 80 lower.
constexpr int kFirstRenumbered = 95;
constexpr int kLastRenumbered = 129;
// Id 95 takes over from 15, and 129 from 49.
constexpr int kRenumberedBy = 80;

std::array<int, kLookIdCount> skinHave;
std::array<int, kLookIdCount> skinUse;

bool IsLookId(int id) { return id >= 0 && id < kLookIdCount; }

void SetOwned(int id, int copies) {
  skinHave[id] = copies;
  WriteNow(PrefKeys::kSkinsOwned(id), copies);
}

void SetWorn(int id, int copies) {
  skinUse[id] = copies;
  WriteNow(PrefKeys::kSkinsWorn(id), copies);
}

}  // namespace

void PlayerData::LoadSkinRegion() {
  for (int id = 0; id < kLookIdCount; ++id) skinHave[id] = ReadCount(PrefKeys::kSkinsOwned(id));
  for (int id = kFirstRenumbered; id <= kLastRenumbered; ++id) {
    const int oldId = id - kRenumberedBy;
    if (skinHave[oldId] == 0) continue;
    // Copies may exist under both ids, so they are added up. Clearing the old id keeps the next
    // load from adding them again.
    SetOwned(id, SaturatingAdd(skinHave[id], skinHave[oldId]));
    SetOwned(oldId, 0);
  }
  SynchronizeSkinUse();
}

void PlayerData::SynchronizeSkinUse() {
  skinUse = {};
  for (const Ref<Worker>& worker : WorkerManager::instance->workerList) {
    if (IsLookId(worker->lookID)) ++skinUse[worker->lookID];
  }
  for (int id = 0; id < kLookIdCount; ++id) PrefsStore::SetInt(PrefKeys::kSkinsWorn(id), skinUse[id]);
}

int PlayerData::SkinHave(int id) { return IsLookId(id) ? skinHave[id] : 0; }

int PlayerData::SkinUse(int id) { return IsLookId(id) ? skinUse[id] : 0; }

void PlayerData::BuySkin(int id) {
  if (!IsLookId(id)) return;
  // Only the first copy of a skin counts for the quests.
  if (skinHave[id] == 0) QuestManager::OnSkin(1);
  SetOwned(id, SaturatingAdd(skinHave[id], 1));
}

bool PlayerData::UseSkin(int id) {
  // An id out of range reads 0 on both sides and is refused here, before the array is touched.
  if (SkinUse(id) >= SkinHave(id)) return false;
  SetWorn(id, skinUse[id] + 1);
  return true;
}

void PlayerData::UnuseSkin(int id) {
  if (SkinUse(id) > 0) SetWorn(id, skinUse[id] - 1);
}

int PlayerData::GetHaveSkinKindsCount() {
  return kLookIdCount - static_cast<int>(std::count(skinHave.begin(), skinHave.end(), 0));
}
