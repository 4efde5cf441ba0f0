// The three kinds of cone, and the camp experience that spending them earns.
#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "quests/quest_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr int kPineConesPerExp = 100;
constexpr int kGoldConesPerExp = 10;
constexpr int kDiaConesPerExp = 10;

// What sets one kind of cone apart from another, so that SetBalance can serve all three.
struct Currency {
  std::string_view key;
  void (*earnExp)(int);
  // Null where no quest counts it.
  void (*reportSpend)(int);
  void (*reportGain)(int);
  void (UIManager::*animate)(int, int);
};

constexpr Currency kPineCurrency{PrefKeys::kPineCones, PlayerData::OnConsumePineCone, QuestManager::OnConsumePineCone,
                                 QuestManager::OnGetPineCone, &UIManager::AnimatePineConeText};
constexpr Currency kGoldCurrency{PrefKeys::kGoldCones, PlayerData::OnConsumeGoldCone, QuestManager::OnConsumeGoldCone,
                                 QuestManager::OnGetGoldCone, &UIManager::AnimateGoldConeText};
constexpr Currency kDiaCurrency{PrefKeys::kDiaCones, PlayerData::OnConsumeDiaCone, nullptr, nullptr,
                                &UIManager::AnimateDiaConeText};

// The direction of the change decides the path: a drop earns experience and is reported as
// spending, the rest plays the money sound and is reported as a gain. The balance and the store
// are updated last, so the calls made before that still see the old amount.
void SetBalance(const Currency& currency, int& balance, int value) {
  const int old = balance;
  if (value < old) {
    const int spent = SaturatingSub(old, value);
    currency.earnExp(spent);
    // Diamond cones have no quest reports, so the pointer is null for them.
    if (currency.reportSpend) currency.reportSpend(spent);
  } else {
    PlayUISound(&SoundManager::sfx_GetMoney);
    if (currency.reportGain) currency.reportGain(SaturatingSub(value, old));
  }
  (*UIManager::instance.*currency.animate)(old, value);
  balance = value;
  WriteNow(currency.key, value);
}

// Carries the part that is too small for a point over to the next spend. Spending 250 pine cones
// with 70 left over makes 320: 3 points, and 20 are kept. Without the remainder many small
// purchases would earn nothing.
void TurnIntoExp(int amount, int& remainder, int conesPerExp) {
  const int total = SaturatingAdd(amount, remainder);
  remainder = total % conesPerExp;
  PlayerData::GainCampExp(total / conesPerExp);
}

}  // namespace

void PlayerData::SetPineCone(int value) { SetBalance(kPineCurrency, pineCone, value); }
void PlayerData::SetGoldCone(int value) { SetBalance(kGoldCurrency, goldCone, value); }
void PlayerData::SetDiaCone(int value) { SetBalance(kDiaCurrency, diaCone, value); }

void PlayerData::AddPineCone(int amount) { SetPineCone(SaturatingAdd(pineCone, amount)); }
void PlayerData::AddGoldCone(int amount) { SetGoldCone(SaturatingAdd(goldCone, amount)); }
void PlayerData::AddDiaCone(int amount) { SetDiaCone(SaturatingAdd(diaCone, amount)); }

// Each kind of cone has its own remainder, since their rates differ and the leftovers cannot be
// mixed.
void PlayerData::OnConsumePineCone(int amount) { TurnIntoExp(amount, consumeRemainPCone, kPineConesPerExp); }
void PlayerData::OnConsumeGoldCone(int amount) { TurnIntoExp(amount, consumeRemainGCone, kGoldConesPerExp); }
void PlayerData::OnConsumeDiaCone(int amount) { TurnIntoExp(amount, consumeRemainDCone, kDiaConesPerExp); }

void PlayerData::GainCampExp(int amount) {
  // An active boost doubles experience from every source that comes through here, energy as well
  // as cones.
  currentExp = SaturatingAdd(currentExp, ExpBoostCoupon() > 0 ? SaturatingMul(amount, 2) : amount);
  // The level limit must be tested too: at level 30 the need is -1, which any experience would
  // meet. `need` is taken before LevelUp changes the level it depends on.
  if (const int need = NumericDB::RequireCampExp(); level < maxLevel && currentExp >= need) {
    // What exceeds the need is kept. At level 1 with no experience, a gain of 100 pays 20 and
    // leaves 80; that already covers the 50 for level 3, but the next step waits for another call.
    currentExp -= need;
    LevelUp();
  }
  WriteNow(PrefKeys::kCampExp, currentExp);
  UIManager::instance->RefreshCampUI();
}

void PlayerData::LevelUp() {
  // Also stops Debug_LevelUp at the top level.
  if (level >= maxLevel) return;
  level += 1;
  UIManager::instance->ShowCampLevelUp(level);
  QuestManager::OnLevelUpCamp(1);
  // Level 2 opens kind 1, level 3 kind 2 and so on; kind 0 is owned from the start.
  const int newGuest = level - 1;
  // There are 24 kinds but 30 levels, so from level 25 on the index would lie outside the array.
  if (newGuest < collectionCount) currentCollectState[newGuest] = CollectType::Unlock;
  UnLock(level, true);
  CheckMapOpen(level);
  PrefsStore::SetInt(PrefKeys::kCampLevel, level);
  WriteNow(PrefKeys::kGuestState(newGuest), static_cast<int>(CollectType::Unlock));
}

// Experience is left as it is. LevelUp does not refresh the camp's display, which GainCampExp
// otherwise does after it, so that is done here.
void PlayerData::Debug_LevelUp() {
  LevelUp();
  UIManager::instance->RefreshCampUI();
}
