#include "core/boost_coupon_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "platform/routines/waits.h"

namespace {

using Counter = PlayerData::Counter;
constexpr Counter kBoosts[] = {Counter::GatherBoost, Counter::PineConeBoost, Counter::ExpBoost, Counter::GuestBoost};

}  // namespace

void BoostCouponManager::Init() {
  StartRoutine(FlowBoostTime());
  for (const Counter boost : kBoosts) PlayerData::AddCount(boost, -GameManager::instance->GetTimeSpanFromLast());
}

Routine BoostCouponManager::FlowBoostTime() {
  for (;;) {
    co_await Seconds(1);
    for (const Counter boost : kBoosts) {
      if (PlayerData::Count(boost) > 0) PlayerData::AddCount(boost, -1);
    }
  }
}
