#include "characters/stored_workers.h"

#include <algorithm>

#include "characters/worker.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/resource_loader.h"
#include "core/stored_clock.h"
#include "core/stored_value.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"

namespace StoredWorkers {
namespace {
constexpr StoredClock kHomeCatsLeft(PrefKeys::kHomeCatsLeftClock);

// The traveller on this side camp's roster.
int rosterSlot = 0;
// The cat that has the trip: the same one, or the one already chosen to go on from here.
int tripSlot = 0;

int StoredTravellerSlot() {
  const int slot = PrefsStore::GetInt(PrefKeys::kTripWorker);
  if (slot >= 0 && slot < Count()) return slot;
  Log::Warning("The save's \"{}\" names no worker; sending the chief", PrefKeys::kTripWorker);
  return 0;
}

// Of the trip so far, the seconds that the cat in that slot has been at home and not yet rested for.
int HomeSecondsOf(int slot) {
  return std::max(0, kHomeCatsLeft.ElapsedSeconds() - ReadCount(PrefKeys::kTripSecondsNotHome(slot)));
}

// From now on the cat in that slot is on the trip, or has been rested for its time at home.
void SettleUpTo(int slot, int seconds) { PrefsStore::SetInt(PrefKeys::kTripSecondsNotHome(slot), seconds); }

// In the record of a cat that is on no roster here.
void Rest(int slot, int seconds) {
  Worker& cat = Load(slot, seconds);
  Store(slot, cat);
  cat.Object().Destroy();
}

void TakeOver(int slot) {
  if (slot == tripSlot) return;
  const int now = kHomeCatsLeft.ElapsedSeconds();
  SettleUpTo(tripSlot, now);
  Rest(slot, HomeSecondsOf(slot));
  SettleUpTo(slot, now);
  tripSlot = slot;
}
}  // namespace

int Count() { return ReadIntInRange(PrefKeys::kWorkerCount, 1, 1, PlayerData::kMaxWorkers); }

int TripSlot() { return rosterSlot; }

bool RosterHasTheTrip() { return rosterSlot == tripSlot; }

void RestTraveller(int secondsAway) { Rest(tripSlot, secondsAway); }

void HandOverTrip(int slot) {
  PrefsStore::SetInt(PrefKeys::kTripWorker, slot);
  // From the main camp no trip is under way yet; the first side camp begins it.
  if (kHomeCatsLeft.IsSet()) TakeOver(slot);
}

Worker& LoadTraveller(int secondsAway) {
  if (kHomeCatsLeft.IsSet()) {
    // Only the main camp ends a trip, and every launch enters it first, so the trip under way is this process's. Mostly
    // the worker chooser has handed it over already.
    TakeOver(StoredTravellerSlot());
  } else {
    kHomeCatsLeft.Save();
    tripSlot = StoredTravellerSlot();
  }
  rosterSlot = tripSlot;
  return Load(rosterSlot, secondsAway);
}

std::optional<TripEnd> EndTrip() {
  if (!kHomeCatsLeft.IsSet()) return std::nullopt;
  TripEnd end = {.homeSeconds = {}, .travellerSlot = StoredTravellerSlot()};
  for (int slot = 0; slot < PlayerData::kMaxWorkers; ++slot) {
    end.homeSeconds[slot] = HomeSecondsOf(slot);
    PrefsStore::DeleteKey(PrefKeys::kTripSecondsNotHome(slot));
  }
  kHomeCatsLeft.Clear();
  return end;
}

Worker& Load(int slot, int secondsAway) {
  constexpr int kSameAsWorn = -1;
  // The special looks were once numbered from here.
  constexpr int kOldFirstSpecialLook = 20;

  const int base = PrefsStore::GetInt(PrefKeys::kWorkerBaseLook(slot), kSameAsWorn);
  int worn = PrefsStore::GetInt(PrefKeys::kWorkerLook(slot));
  if (worn != base && worn >= kOldFirstSpecialLook && worn < PlayerData::kFirstSpecialLook) {
    worn += PlayerData::kFirstSpecialLook - kOldFirstSpecialLook;
  }
  Worker& worker = *ResourceLoader::instance->LoadWorkerObject();
  worker.index = slot;
  worker.baseLookID = base == kSameAsWorn ? worn : base;
  worker.SetLookID(worn);
  if (!worker.LoadFromString(PrefsStore::GetString(PrefKeys::kWorkerRecord(slot)))) {
    Log::Warning("worker {} has no readable record and starts anew", slot);
    if (slot != 0) worker.SetName(NameType::kRandom, slot);
  }
  worker.AddOfflineEnergy(secondsAway);
  return worker;
}

void Store(int slot, const Worker& worker) {
  if (slot == 0 && !worker.HasCeoName()) return;
  PrefsStore::SetString(PrefKeys::kWorkerRecord(slot), worker.GetSaveString());
  PrefsStore::SetInt(PrefKeys::kWorkerLook(slot), worker.lookID);
  PrefsStore::SetInt(PrefKeys::kWorkerBaseLook(slot), worker.baseLookID);
}

}  // namespace StoredWorkers
