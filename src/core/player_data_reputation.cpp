// Reputation, donation points, and the announcement of a side camp that has come within reach.
#include "buildings/building_manager.h"
#include "core/global_object.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "panels/ui_map_panel.h"
#include "platform/storage/prefs_store.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"

// Works out finalReputation from the buildings, the main worker and the player's own points, and
// saves those points and the donations. AddReputation must recompute the total before
// CheckMapOpen, which compares that total with what each camp asks for. The total is never below
// 0, so a prevReputation of -1 cannot be one and keeps the quests from hearing of a gain.
void PlayerData::ResetReputation() {
  const int sum = Saturate(std::int64_t{BuildingManager::instance->GetBuildingReputation()} +
                           GlobalObject::Instance->mainWorkerReputation + reputation);
  const float marketing = 1 + ReputationBonusRate(ResearchLv_ReputationMarketing());
  finalReputation = std::max(0, Truncate(static_cast<float>(sum) * marketing));
  if (prevReputation != -1 && finalReputation > prevReputation) {
    QuestManager::OnReputation(finalReputation - prevReputation);
  }
  prevReputation = finalReputation;
  UpdateSpecialGuestCollect();
  UIManager::instance->RefreshCampUI();
}

void PlayerData::AddReputation(int value) {
  reputation = SaturatingAdd(reputation, value);
  WriteNow(PrefKeys::kReputation, reputation);
  ResetReputation();
  CheckMapOpen(level);
}

void PlayerData::AddDonation(int value) {
  donation = SaturatingAdd(donation, value);
  QuestManager::OnDonation(value);
  WriteNow(PrefKeys::kDonation, donation);
}

int PlayerData::DonationProgress(int needDonation, int cycle) {
  // What is left after the finished cycles: 250 donated at 100 a cycle leaves 50 in cycle 2. It is
  // negative if the donations do not cover them.
  return SaturatingSub(donation, SaturatingMul(needDonation, cycle));
}

void PlayerData::CheckMapOpen(int campLevel) {
  for (int camp = 1; camp < UI_MapPanel::mapCount; ++camp) {
    const std::string bought = UI_MapPanel::GetMapKeyName(camp);
    const std::string announced = bought + std::string(PrefKeys::kMapAnnounced);
    // Either mark skips the camp, so it is announced once.
    if (PrefsStore::GetInt(announced) != 0 || PrefsStore::GetInt(bought) != 0) continue;
    if (campLevel < UI_MapPanel::GetMapOpenLevel(camp) || finalReputation < UI_MapPanel::GetMapOpenRep(camp)) continue;
    UIManager::instance->MapNewSetActive(true);
    PrefsStore::SetInt(announced, 1);
  }
}
