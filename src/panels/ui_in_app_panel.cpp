/*
 * Trades gold cones for packs and gives gold cones for an ad, which then cools down. The countdown
 * runs in TimerRoutine, and the time left is saved so that the next opening can resume it.
 * Purchases of dia cones also animate the displayed balance.
 */
#include "panels/ui_in_app_panel.h"

#include "ads/ad_system.h"
#include "core/player_data.h"
#include "panels/stored_countdown.h"
#include "platform/routines/waits.h"
#include "platform/text/strings.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"

namespace {
constexpr StoredCountdown kCoolDownClock("quit_");
}

void UI_InAppPanel::OnCreate() {
  UI_SaveMemoryPanel::OnCreate();
  // A device clock that was turned back must not make the wait longer than a whole cool-down.
  timer_.Restart(*this, TimerRoutine(std::min(kCoolDownClock.Remaining(), adCoolTime)));
  OnClickTab(kGoldTab);
}

void UI_InAppPanel::DestroySelf() {
  // What is left of the wait is stored on closing; OnCreate reads it back.
  kCoolDownClock.Save(remainSeconds);
  UI_SaveMemoryPanel::DestroySelf();
}

void UI_InAppPanel::OnClickTab(int tabIndex) {
  if (!tabs.SelectUnlessInTutorial(tabIndex)) return;
  scrollRect->ShowOnly(*tabContent[tabIndex]);
  diaConeObj->SetActive(tabIndex == kDiaTab);
  SetDiaConeText(PlayerData::DiaCone());
}

void UI_InAppPanel::OnClickPurchase(int index) {
  if (index == kVideoOffer) return AdSystem::ShowAd(Bind(this, &UI_InAppPanel::AdCallback));
  // An index that matches no pack buys nothing.
  for (const Pack& pack : kPacks) {
    if (pack.index == index) Exchange(pack);
  }
}

void UI_InAppPanel::Exchange(const Pack& pack) {
  if (PlayerData::GoldCone() < pack.goldPrice) return UIManager::instance->Refuse(NoticeCode::NotEnoughCones);
  PlayerData::AddGoldCone(-pack.goldPrice);
  if (pack.tab == kPineTab) return PlayerData::AddPineCone(pack.amount);
  // The balance is read before the payment to give the animation its starting point.
  const int before = PlayerData::DiaCone();
  PlayerData::AddDiaCone(pack.amount);
  AnimateDiaConeText(before, PlayerData::DiaCone());
}

void UI_InAppPanel::AdCallback() {
  PlayerData::AddGoldCone(kVideoGoldCones);
  // The full wait is saved right away and not only on closing, so it is already stored if the
  // panel never reaches DestroySelf.
  kCoolDownClock.Save(adCoolTime);
  timer_.Restart(*this, TimerRoutine(adCoolTime));
}

Routine UI_InAppPanel::TimerRoutine(int seconds) {
  go_AdCondition->SetActive(true);
  // The loop counts in a member so that DestroySelf can save the current value. With 0 seconds the
  // cover is removed again without a wait.
  for (remainSeconds = seconds; remainSeconds > 0; --remainSeconds) {
    txt_RemainTime->text = MinutesAndSeconds(remainSeconds);
    co_await Seconds(1);
  }
  go_AdCondition->SetActive(false);
}

void UI_InAppPanel::SetDiaConeText(int amount) const { txt_DiaCone->text = std::to_string(amount); }

void UI_InAppPanel::AnimateDiaConeText(int fromAmount, int toAmount) {
  diaConeRoutine.Restart(*this, DiaConeRoutine(fromAmount, toAmount));
}

Routine UI_InAppPanel::DiaConeRoutine(int fromAmount, int toAmount) {
  for (float t = Time::Delta(); t <= 1; t += Time::Delta()) {
    // The count takes about one second. From 10 to 25, half a second in, it shows 10 + 7 = 17.
    SetDiaConeText(fromAmount + Truncate(t * static_cast<float>(toAmount - fromAmount)));
    co_await NextFrame();
  }
  // Frames rarely land exactly on 1, so the final amount is set explicitly.
  SetDiaConeText(toAmount);
}
