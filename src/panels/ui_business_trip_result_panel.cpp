/*
 * Pays out the stored trip reward when the player confirms, and closes at once when none is
 * stored.
 */
#include "panels/ui_business_trip_result_panel.h"

#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/widgets/text.h"

void UI_BusinessTripResultPanel::OnBegin() {
  const int earned = PrefsStore::GetInt(PrefKeys::kTripReward);
  if (earned <= 0) {
    DestroySelf();
    return;
  }
  // The payout is capped at twice the stored yield: 500 earned against a yield of 200 pays 400.
  reward = std::min(earned, SaturatingMul(2, ReadCount(PrefKeys::kCampYield)));
  txt_Reward->text = std::to_string(reward);
}

void UI_BusinessTripResultPanel::OnClickConfirm() {
  if (IsClosing()) return;
  PrefsStore::SetInt(PrefKeys::kTripReward, 0);
  PlayerData::AddPineCone(reward);
  DestroySelf();
}
