/*
 * Lowers the boost counters in PlayerData in two ways: by one for each second played, and by a
 * whole absence at once. The absence comes from GameManager, which must have measured it before
 * Init runs.
 */
#include "core/boost_coupon_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "core/time_away.h"
#include "platform/routines/waits.h"

namespace {

using Counter = PlayerData::Counter;
constexpr Counter kBoosts[] = {Counter::GatherBoost, Counter::PineConeBoost, Counter::ExpBoost, Counter::GuestBoost};

}  // namespace

void BoostCouponManager::Init() {
  StartRoutine(FlowBoostTime());
  TakeOffTimeAway();
}

void BoostCouponManager::TakeOffTimeAway() {
  // Taking empties this share, so a second call subtracts zero.
  const int away = GameManager::instance->TakeSecondsAway(AwayUse::Boosts);
  for (const Counter boost : kBoosts) PlayerData::AddCount(boost, -away);
}

Routine BoostCouponManager::FlowBoostTime() {
  for (;;) {
    co_await Seconds(1);
    TimeAway::CountPlayedSecond();
    for (const Counter boost : kBoosts) {
      // The check keeps a boost that has run out from going below zero.
      if (PlayerData::Count(boost) > 0) PlayerData::AddCount(boost, -1);
    }
  }
}
