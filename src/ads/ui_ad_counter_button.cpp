/*
 * Shows one reward row in one of three states and fills in its texts and bar. A Set method picks
 * the part to show through ShowOnly, while taps go out as AdCountController events that carry this
 * row, so the listener knows which one was pressed.
 */
#include "ads/ui_ad_counter_button.h"

#include <fmt/core.h>

#include "ads/ad_count_controller.h"
#include "ads/cool_timer.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

void UIAdCounterButton::OnCreate() {
  CoolTimer->OnUpdateCoolTime.Subscribe(this, [this](TimeSpan remaining) { UpdateRestTime(remaining); });
}

void UIAdCounterButton::OnClickWatchAdButton() { AdCountController::OnClickAdWatchButton.Raise(this); }

void UIAdCounterButton::OnClickGetFreeButton() { AdCountController::OnClickGetFreeButton.Raise(this); }

void UIAdCounterButton::SetAsAdCounter() const { ShowOnly(WatchAdButton); }

void UIAdCounterButton::SetAsGetFreeButton() const { ShowOnly(GetFreeButton); }

void UIAdCounterButton::SetAsCoolTimer() const { ShowOnly(CoolTimer); }

// Parts are compared by address, so one pass turns `shown` on and the other two off.
void UIAdCounterButton::ShowOnly(const SceneComponent* shown) const {
  for (const SceneComponent* part : std::initializer_list<SceneComponent*>{WatchAdButton, GetFreeButton, CoolTimer}) {
    part->Object().SetActive(part == shown);
  }
}

void UIAdCounterButton::UpdateCounter(std::string countText, float progress) const {
  AdWatchText->text = std::move(countText);
  Progress->fillAmount = Clamp01(progress);
}

void UIAdCounterButton::UpdateRestTime(TimeSpan remaining) const {
  // Both numbers are padded to two digits: 4 minutes and 5 seconds read "04:05".
  RestTime->text = fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
}
