/*
 * Lists coupons and boosts, keeps the time left on each boost up to date, and grants the chosen
 * offer after an ad. A single offer index links the titles, the clicked button and the reward.
 */
#include "panels/ui_coupon_panel.h"

#include "ads/ad_system.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "platform/routines/waits.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"

namespace {

using Counter = PlayerData::Counter;

struct Offer {
  Counter counter;
  // Coupons, or minutes of a boost.
  int rewardCount;
};

// The order matters: the position is also the title's text row and the index a button passes, and
// the coupons must fill the first kCouponKinds places.
constexpr Offer kOffers[] = {
    {Counter::AutoCollect, 20},   {Counter::AutoGetItem, 30}, {Counter::Clean, 10},      {Counter::GatherBoost, 10},
    {Counter::PineConeBoost, 10}, {Counter::ExpBoost, 10},    {Counter::GuestBoost, 10},
};

}  // namespace

void UI_CouponPanel::OnBegin() {
  for (int i = 0; i < std::ssize(kOffers); ++i) {
    txt_CouponTitle[i]->text = FormatText(TextManager::instance().GetUIText("coupon/title", i), kOffers[i].rewardCount);
    if (i < kCouponKinds) txt_CouponCount[i]->text = fmt::format("x{}", PlayerData::Count(kOffers[i].counter));
  }
  StartRoutine(BadgeRoutine());
}

Routine UI_CouponPanel::BadgeRoutine() {
  while (true) {
    for (int boost = 0; boost < std::ssize(btn_BoostCondition); ++boost) {
      // Boosts follow the coupons, so boost 0 is offer 3.
      const int secondsLeft = PlayerData::Count(kOffers[kCouponKinds + boost].counter);
      btn_BoostCondition[boost]->SetActive(secondsLeft > 0);
      txt_BoostCondition[boost]->text = MinutesAndSeconds(secondsLeft);
    }
    co_await Seconds(1);
  }
}

void UI_CouponPanel::OnClickBuy(int index) {
  // The ad callback carries no index, so the choice is kept here until GetReward reads it.
  clickIndex = index;
  AdSystem::ShowAd(Bind(this, &UI_CouponPanel::AdCallback));
}

void UI_CouponPanel::GetReward() {
  DestroySelf();
  const Offer& offer = kOffers[clickIndex];
  if (clickIndex < kCouponKinds) {
    PlayerData::AddCount(offer.counter, offer.rewardCount);
  } else {
    // Coupons add to what the player has, but a boost is set to its full length in seconds: 10
    // minutes become 600, whatever was left.
    PlayerData::SetCount(offer.counter, offer.rewardCount * 60);
  }
}
