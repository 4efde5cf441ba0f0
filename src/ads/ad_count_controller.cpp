/*
 * Takes a reward row from counting videos, through a claim, to a timed rest and back. Two static
 * events bring in the clicked button, by which its row is found. A completed video raises the
 * row's count and saves it; a claim pays, sets the count to zero and stores when the rest ends.
 * The button's timer then reports the end of the rest, and the row is drawn anew. Rows hold a copy
 * of the saved count, so a change made directly in the save must be followed by Setup.
 */
#include "ads/ad_count_controller.h"

#include <algorithm>

#include "ads/ad_system.h"
#include "ads/cool_timer.h"
#include "ads/ui_ad_counter_button.h"
#include "core/player_data.h"
#include "core/stored_value.h"
#include "platform/scene/scene.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/text/numbers.h"
#include "platform/widgets/text.h"
#include "quests/quest_manager.h"

namespace {

using AdMerchandise = AdCountController::AdMerchandise;

// Indexed by the value of the enum, so the order must match it. The texts go into the save keys:
// changing one loses the progress stored under it.
constexpr std::string_view kMerchandiseNames[] = {"Pine100", "Pine200", "Pine500", "Pine1200", "Pine2500"};
constexpr int kMerchandiseCount = std::size(kMerchandiseNames);
constexpr std::string_view CounterSaveKeyHeader = "AdWatchedCount_";
constexpr std::string_view CoolTimeSaveKeyHeader = "CoolTime_";

// The counter header with Pine500 gives "AdWatchedCount_Pine500".
std::string KeyOf(std::string_view header, AdMerchandise merchandise) {
  return fmt::format("{}{}", header, kMerchandiseNames[static_cast<int>(merchandise)]);
}

// The end of the row's rest, if it is still to come. Anything else under its key is cleared away.
std::optional<DateTime> RunningRest(AdMerchandise merchandise) {
  const std::string key = KeyOf(CoolTimeSaveKeyHeader, merchandise);
  const std::string stored = PrefsStore::GetString(key);
  if (stored.empty()) return std::nullopt;
  const std::optional<DateTime> end = DateTime::Parse(stored);
  if (end && *end > DateTime::Now()) return end;
  // A rest that has simply run out is deleted without a warning.
  if (!end) Log::Warning("{} holds no date, so the row is not resting", key);
  PrefsStore::DeleteKey(key);
  return std::nullopt;
}

}  // namespace

void AdCountController::AdWatchCounter::Setup(int prewatchedCount, int reward) {
  // The saved count can exceed the need, because ForceRaiseAll adds to it without that limit: 9
  // saved against a need of 5 becomes 5. The reward passed in is used for the label alone.
  Watched = Clamp(prewatchedCount, 0, Needs);
  Button->RewardText->text = "x" + GroupThousands(reward);
  UpdateButton();
}

void AdCountController::AdWatchCounter::UpdateButton() const {
  // The look that fits the count comes first, and a running rest then replaces it with the timer.
  ShowButton();
  if (const std::optional<DateTime> end = RunningRest(Merchandise)) {
    Button->SetAsCoolTimer();
    Button->CoolTimer->SetTimer(*end);
  }
}

void AdCountController::AdWatchCounter::ShowButton() const {
  if (Watched < Needs) {
    Button->SetAsAdCounter();
  } else {
    Button->SetAsGetFreeButton();
  }
  // With 2 of 5 watched, the text is "2 / 5" and the bar gets 0.4. Dividing as integers would give
  // 0.
  Button->UpdateCounter(fmt::format("{} / {}", Watched, Needs),
                        static_cast<float>(Watched) / static_cast<float>(Needs));
}

void AdCountController::AdWatchCounter::Save() const {
  PrefsStore::SetInt(KeyOf(CounterSaveKeyHeader, Merchandise), Watched);
}

void AdCountController::AdWatchCounter::AddCount(int amount) {
  Watched = std::min(Needs, SaturatingAdd(Watched, amount));
  UpdateButton();
  Save();
}

// Leaves the button alone: GetFree redraws it once the rest is stored.
void AdCountController::AdWatchCounter::OnGetFreeRewards() {
  PlayerData::AddGoldCone(Reward);
  Watched = 0;
  Save();
}

void AdCountController::ForceRaiseAll(int count) {
  // Works on the save keys, so it also counts when no panel with these rows exists. Controllers
  // that do exist read the new counts at the end.
  for (int i = 0; i < kMerchandiseCount; ++i) {
    const std::string key = KeyOf(CounterSaveKeyHeader, static_cast<AdMerchandise>(i));
    PrefsStore::SetInt(key, SaturatingAdd(PrefsStore::GetInt(key), count));
  }
  PrefsStore::Flush();
  QuestManager::OnAdWatch(SaturatingMul(count, kMerchandiseCount));
  for (const Ref<AdCountController>& controller : Scene::FindAll<AdCountController>()) controller->Setup();
}

void AdCountController::OnActivate() {
  // Rows are read again at each activation, but the events are subscribed to once; otherwise a
  // click would be handled several times.
  if (!isInitialized) Initialize();
  Setup();
}

void AdCountController::Initialize() {
  OnClickAdWatchButton.Subscribe(this, Bind(this, &AdCountController::WatchAd));
  OnClickGetFreeButton.Subscribe(this, Bind(this, &AdCountController::GetFree));
  for (const AdWatchCounter& row : Database) {
    row.Button->CoolTimer->OnEndCoolTime.Subscribe(this, Bind(this, &AdCountController::Refresh));
  }
  isInitialized = true;
}

void AdCountController::Setup() {
  for (AdWatchCounter& row : Database) row.Setup(ReadCount(KeyOf(CounterSaveKeyHeader, row.Merchandise)), row.Reward);
}

// Null when the button belongs to none of these rows. The click events are static, so they can
// bring another controller's button.
AdCountController::AdWatchCounter* AdCountController::RowOf(const UIAdCounterButton* button) {
  const auto row = std::ranges::find(Database, button, [](const AdWatchCounter& each) { return each.Button.Get(); });
  return row == Database.end() ? nullptr : &*row;
}

void AdCountController::WatchAd(UIAdCounterButton* button) {
  // The reward keeps a pointer into Database, which must therefore not be resized while a video is
  // pending.
  if (AdWatchCounter* row = RowOf(button)) AdSystem::ShowAd(Guard(this, [row] { row->OnSuccessWatchRewardedAd(); }));
}

void AdCountController::GetFree(UIAdCounterButton* button) {
  AdWatchCounter* row = RowOf(button);
  if (!row) return;
  row->OnGetFreeRewards();
  // Stored before the button is updated, since UpdateButton learns of the rest from the save. A
  // claim at 12:00:00 with 60 seconds of rest stores 12:01:00.
  PrefsStore::SetString(KeyOf(CoolTimeSaveKeyHeader, row->Merchandise),
                        DateTime::Now().AddSeconds(Truncate(row->CoolTimeSeconds)).ToString());
  row->UpdateButton();
}

void AdCountController::Refresh(CoolTimer* timer) {
  for (const AdWatchCounter& row : Database) {
    if (row.Button->CoolTimer != timer) continue;
    // The key goes first, so that the update finds no rest and shows the counter again.
    PrefsStore::DeleteKey(KeyOf(CoolTimeSaveKeyHeader, row.Merchandise));
    row.UpdateButton();
  }
}
