// Museum cycles, coupons, tickets and boosts.
#include <map>

#include "core/boost_coupon_manager.h"
#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "items/jewelry_manager.h"
#include "platform/scene/scene_object.h"

namespace {

// By PlayerData::Counter.
constexpr std::string_view kCounterKeys[] = {
    PrefKeys::kCleanCoupons,       PrefKeys::kNormalTickets,      PrefKeys::kVipTickets,
    PrefKeys::kAutoCollectCoupons, PrefKeys::kAutoGetItemCoupons, PrefKeys::kGatherBoost,
    PrefKeys::kPineConeBoost,      PrefKeys::kExpBoost,           PrefKeys::kGuestBoost,
};

// By the jewel's item id.
std::map<int, int> jewelryCycle;

}  // namespace

void PlayerData::LoadMuseumRegion() {
  // The map outlives the scene, so entries from the previous load are dropped first.
  jewelryCycle.clear();
  for (const JewelryInfo& jewel : JewelryManager::instance->GetJewelryInfo()) {
    jewelryCycle[jewel.id] = ReadCount(PrefKeys::kJewelryCycle(jewel.id));
  }
}

// An id that is not in the map is added with a cycle of 0.
int PlayerData::GetJewelryCycle(int id) { return jewelryCycle[id]; }

void PlayerData::AddJewelryCycle(int id) {
  jewelryCycle[id] = SaturatingAdd(jewelryCycle[id], 1);
  WriteNow(PrefKeys::kJewelryCycle(id), jewelryCycle[id]);
}

// Both ends are included. The value of a Counter indexes the counts and kCounterKeys alike, so the
// enum and the key table must keep the same order, and a range loads whatever lies between its
// ends.
void PlayerData::LoadCounters(Counter first, Counter last) {
  for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) counters_[i] = ReadCount(kCounterKeys[i]);
}

void PlayerData::LoadCleanRegion() { LoadCounters(Counter::Clean, Counter::Clean); }

void PlayerData::LoadRestRegion() { LoadCounters(Counter::NormalTicket, Counter::VipTicket); }

void PlayerData::LoadCouponRegion() {
  // Covers six counters, the two automatic ones and the four boosts. They are read before the
  // manager is started, so the saved values are in place by then.
  LoadCounters(Counter::AutoCollect, Counter::GuestBoost);
  GameManager::instance->Object().Add<BoostCouponManager>().Init();
}

void PlayerData::SetCount(Counter counter, int value) {
  const int index = static_cast<int>(counter);
  // The floor at 0 is applied before storing, so memory and save agree. Consuming a ticket when
  // none is left leaves 0, not -1.
  counters_[index] = std::max(value, 0);
  WriteNow(kCounterKeys[index], counters_[index]);
}

void PlayerData::AddCount(Counter counter, int amount) { SetCount(counter, SaturatingAdd(Count(counter), amount)); }
