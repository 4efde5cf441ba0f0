#include "core/boost_coupon_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/routines/waits.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/math.h"

namespace {

using Counter = PlayerData::Counter;
constexpr Counter kBoosts[] = {Counter::GatherBoost, Counter::PineConeBoost, Counter::ExpBoost, Counter::GuestBoost};

// Since the clock of the time away was last written. A scene that counted them down has already taken them off, so the
// next scene, which measures from the same clock, must not take them off again; nor the next launch after a kill,
// which wrote no clock.
int CountedDown() { return ReadCount(PrefKeys::kSecondsPlayedSinceClock); }
void SetCountedDown(int seconds) { PrefsStore::SetInt(PrefKeys::kSecondsPlayedSinceClock, seconds); }

}  // namespace

void BoostCouponManager::Init() {
  StartRoutine(FlowBoostTime());
  const int away = std::max(0, GameManager::instance->GetTimeSpanFromLast() - CountedDown());
  for (const Counter boost : kBoosts) PlayerData::AddCount(boost, -away);
}

void BoostCouponManager::OnClockSaved() { SetCountedDown(0); }

int BoostCouponManager::CountedSinceClockSaved() { return CountedDown(); }

Routine BoostCouponManager::FlowBoostTime() {
  for (;;) {
    co_await Seconds(1);
    SetCountedDown(SaturatingAdd(CountedDown(), 1));
    for (const Counter boost : kBoosts) {
      if (PlayerData::Count(boost) > 0) PlayerData::AddCount(boost, -1);
    }
  }
}
