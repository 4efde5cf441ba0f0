/*
 * Shows the coupon count, and once a video has paid, adds the coupons and rewrites the count if
 * the dialog is still there.
 */
#include "ui/ui_clean_panel.h"

#include "ads/ad_system.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "platform/text/strings.h"
#include "platform/widgets/text.h"

void UI_CleanPanel::UpdateText() {
  text->text = FormatText(TextManager::instance().GetUIText("clean/text", 1), PlayerData::GetCleanCouponCount());
}

void UI_CleanPanel::OnClickShowAd() {
  // Captures a Ref instead of a bare this, so the callback can test whether the panel still exists
  // when the video ends.
  AdSystem::instance->ShowAd([panel = Ref(this)] { AddCleanCouponCount(panel); });
}

// The video pays even when the dialog was closed while it played.
void UI_CleanPanel::AddCleanCouponCount(Ref<UI_CleanPanel> panel) {
  PlayerData::AddCleanCouponCount(kCouponsPerVideo);
  if (panel) panel->UpdateText();
}
