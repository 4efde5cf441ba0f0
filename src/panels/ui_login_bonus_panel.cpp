/*
 * Turns the time away into random rewards, records them as owed, shows them and pays them when the
 * panel closes. The amounts are drawn once, in the Init that takes the time; the other Init shows
 * earnings that were already drawn. Closing and quitting both go through Pay, where rewardFlag
 * lets only the first call through.
 */
#include "panels/ui_login_bonus_panel.h"

#include <utility>

#include "ads/ad_system.h"
#include "core/game_manager.h"
#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "panels/ui_rest_result_element.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "ui/text_emitter.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kLongestAbsence = 12 * kSecondsPerHour;
constexpr float kYieldPerHour = 0.25f;
constexpr float kPanelHeight = 400;

// The upper end of the range is left out, so 0 never succeeds and 100 always does.
bool Chance(int percent) { return Random::Range(0, 100) < percent; }

// Fewer of what is worth more.
int GetAmount(int rank) {
  // Ranks up to 3 give 3 to kMostOfAnItem, ranks 4 to 6 give 2 to 4, and higher ranks give 1 or 2.
  if (rank <= 3) return Random::Range(3, OfflineEarnings::kMostOfAnItem + 1);
  return rank <= 6 ? Random::Range(2, 5) : Random::Range(1, 3);
}

Item DrawItem() {
  const int row = Random::Range(0, static_cast<int>(NumericDB::eventShopIndex.size()));
  return {NumericDB::eventShopIndex[row], GetAmount(NumericDB::eventShopRank[row])};
}

}  // namespace

void UI_LoginBonusPanel::Init(int time) {
  // Longer absences all count as 12 whole hours, as 43201 / 3600 is 12.
  if (time >= kLongestAbsence) time = kLongestAbsence + 1;
  const int hours = time / kSecondsPerHour;
  // Only whole hours count, and the fraction of a cone is dropped: 5 hours at a yield of 7 give 35
  // * 0.25 = 8.75, so 8 cones.
  OfflineEarnings earned{
      .pineCone = Truncate(static_cast<float>(SaturatingMul(hours, ReadCount(PrefKeys::kCampYield))) * kYieldPerHour)};

  const int goldChance = 3 * hours + 2;
  // After 12 hours the chances are 38 percent for gold cones and 53, 27 and 13 for the items. Each
  // item is drawn on its own, so the same one can come up twice.
  const int itemChances[] = {3 * hours + 17, 2 * hours + 3, hours + 1};
  if (Chance(goldChance)) earned.goldCone = Random::Range(3, OfflineEarnings::kMostGoldCones + 1);
  for (const int chance : itemChances) {
    if (Chance(chance)) earned.items.push_back(DrawItem());
  }
  // The debt is recorded before anything is shown, so the draw cannot be repeated by ending the
  // game.
  OwedEarnings::Owe(earned);
  Init(earned);
  Log::Info("{0} 시간 : {1}시간 만큼의 보상 획득!\n황금솔확률:{2}, 아이템 1,2,3 확률 : {3},{4},{5}", time, hours,
            goldChance, itemChances[0], itemChances[1], itemChances[2]);
}

void UI_LoginBonusPanel::Init(const OfflineEarnings& owed) {
  earnings = owed;
  ShowRewards();
}

void UI_LoginBonusPanel::ShowRewards() {
  int filled = 0;
  // Pine cones take the first cell even at zero. The rest follow without gaps, and the cells left
  // over are hidden.
  elements[filled++]->Init(earnings.pineCone, true);
  if (earnings.goldCone > 0) elements[filled++]->Init(earnings.goldCone, false);
  for (const Item& item : earnings.items) elements[filled++]->Init(item);
  for (int cell = filled; cell < std::ssize(elements); ++cell) elements[cell]->Object().SetActive(false);
  // Up to 3 rewards keep the width at 500; 4 need 570 and 5 need 640.
  panel->size = {filled < 4 ? 500 : 70 * filled + 290, kPanelHeight};
}

void UI_LoginBonusPanel::OnClickAd() {
  if (!rewardFlag) AdSystem::ShowAd(Bind(this, &UI_LoginBonusPanel::AdCallback));
}

void UI_LoginBonusPanel::AdCallback() {
  // The doubling has to come before the close, since Pay hands out whatever earnings holds at that
  // moment.
  earnings = earnings.Doubled();
  DestroyWithoutSound();
}

void UI_LoginBonusPanel::DestroySelf() {
  Pay();
  UI_SaveMemoryPanel::DestroySelf();
}

void UI_LoginBonusPanel::Pay() {
  if (std::exchange(rewardFlag, true)) return;
  PlayerData::AddPineCone(earnings.pineCone);
  PlayerData::AddGoldCone(earnings.goldCone);
  for (const Item& item : earnings.items) PlayerData::AddItem(item);
  OwedEarnings::Settle();
  // The flush follows both the payment and the settling, so that what they put in the store is
  // written together.
  PrefsStore::Flush();
  TextEmitter::instance->EmitLoginBonusText(earnings.pineCone, earnings.goldCone, earnings.items);
  GameManager::instance->OnLoginBonusPaid();
}
