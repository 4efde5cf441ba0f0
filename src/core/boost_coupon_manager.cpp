#include "core/boost_coupon_manager.h"

#include "core/game_manager.h"
#include "core/player_data.h"
#include "platform/routines/waits.h"
#include "platform/system/application.h"

namespace {

using Counter = PlayerData::Counter;
constexpr Counter kBoosts[] = {Counter::GatherBoost, Counter::PineConeBoost, Counter::ExpBoost, Counter::GuestBoost};

// Since the clock of the time away was last written. A scene of this launch that counted them down has already taken
// them off, so the next scene, which measures from the same clock, must not take them off again.
int countedDown = 0;

const OnLaunch kReset([] { countedDown = 0; });

}  // namespace

void BoostCouponManager::Init() {
  StartRoutine(FlowBoostTime());
  const int away = std::max(0, GameManager::instance->GetTimeSpanFromLast() - countedDown);
  for (const Counter boost : kBoosts) PlayerData::AddCount(boost, -away);
}

void BoostCouponManager::OnClockSaved() { countedDown = 0; }

int BoostCouponManager::CountedSinceClockSaved() { return countedDown; }

Routine BoostCouponManager::FlowBoostTime() {
  for (;;) {
    co_await Seconds(1);
    countedDown += 1;
    for (const Counter boost : kBoosts) {
      if (PlayerData::Count(boost) > 0) PlayerData::AddCount(boost, -1);
    }
  }
}
