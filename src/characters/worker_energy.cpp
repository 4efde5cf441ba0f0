// A worker's energy, and the experience and levels that spending it earns.
#include "characters/character_renderer.h"
#include "characters/worker.h"
#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "platform/system/random.h"
#include "ui/text_emitter.h"
#include "ui/ui_action_info.h"
#include "ui/ui_manager.h"

namespace {
// Spends and restores a worker's energy, and turns each point spent into a point of experience.
// ConsumeEnergy hands the amount it took to GainExp, which calls LevelUp as often as that
// experience pays for; a new level refills the energy. Timed work pays point by point through
// ConsumeEnergyRoutine, so a level can rise in the middle of a job. Most changes redraw the panels
// and save the worker, while AddOfflineEnergy leaves both to its caller.
constexpr int kOfflineSecondsPerPoint = 300;
constexpr int kAdRewardEnergy = 10;
constexpr int kTiredEnergy = 2;
// That of one point of dexterity, so that a cat with none still finishes.
constexpr float kSlowestWork = 0.1f;
constexpr int kLeastRisesPerLevel = 4;
}  // namespace

void Worker::ShowTiredness() {
  if (charRenderer) charRenderer->SetTired(currentEnergy <= kTiredEnergy);
}

void Worker::ShowEnergy() {
  ShowTiredness();
  UIManager::instance->RefreshWorkerUI(index, this);
}

bool Worker::ConsumeEnergy(int amount) {
  if (currentEnergy < amount) return false;
  currentEnergy -= amount;
  ShowEnergy();
  TextEmitter::instance->EmitEnergyText(Position(), -amount);
  PlayerData::OnConsumeEnergy(amount);
  GainExp(amount);
  PlayerData::SaveWorker(*this);
  return true;
}

// A speed of 2 turns 10 seconds into 5. The floor keeps a speed of 0 from dividing by zero and
// limits the stretch to ten times.
float Worker::WorkTime(float seconds) const { return seconds * (1 / std::max(workSpeed, kSlowestWork)); }

Routine Worker::ConsumeEnergyRoutine(float time, int costEnergy, bool isBottom) {
  const float duration = WorkTime(time);
  currentGauge = TextEmitter::instance->EmitGauge(Position() - Vec3(0, isBottom ? 4 : 0, 0), duration);
  // The loop below does not run for a cost of 0, so without this wait free work would end at once.
  if (costEnergy <= 0) co_await WaitForWorldTime(duration);
  // Each point is paid when its share of the time is over: 10 seconds at a cost of 4 pay at 2.5,
  // 5, 7.5 and 10. Work stopped early has cost only the shares that passed.
  for (int i = 0; i < costEnergy; ++i) {
    co_await WaitForWorldTime(duration / static_cast<float>(costEnergy));
    ConsumeEnergy(1);
  }
}

Routine Worker::RestRoutine(float restTime) {
  currentGauge = TextEmitter::instance->EmitGauge(Position(), restTime);
  co_await WaitForWorldTime(restTime);
}

void Worker::RegenEnergy(int amount) {
  currentEnergy = std::min(maxEnergy, currentEnergy + amount);
  ShowEnergy();
  TextEmitter::instance->EmitEnergyText(Position(), amount);
  SoundManager::instance->PlaySpatialFx(SoundManager::instance->sfx_GetPower, Position());
  PlayerData::SaveWorker(*this);
}

void Worker::RegenAdReward() { RegenEnergy(kAdRewardEnergy); }

void Worker::AddOfflineEnergy(int secondsAway) {
  // Rounds down, so 899 seconds give 2 points and the other 299 are dropped. A negative time
  // counts as none.
  const int rested = std::max(secondsAway, 0) / kOfflineSecondsPerPoint;
  currentEnergy = Clamp(SaturatingAdd(currentEnergy, rested), 0, maxEnergy);
  ShowTiredness();
}

void Worker::ApplicationPause(int secondsAway) {
  AddOfflineEnergy(secondsAway);
  ShowEnergy();
  // The clock was written as the game left, so no later launch measures this time again.
  PlayerData::SaveWorker(*this);
}

int Worker::NeedExpToNext() const {
  return index == 0 ? NumericDB::RequireCeoExp(level) : NumericDB::RequireWorkerExp(level);
}

void Worker::GainExp(int amount) {
  exp = SaturatingAdd(exp, amount);
  // One gain can pay for several levels. The cost is taken off before LevelUp, because
  // NeedExpToNext depends on the level and LevelUp saves the worker.
  while (level < NumericDB::workerMaxLevel && exp >= NeedExpToNext()) {
    exp -= NeedExpToNext();
    LevelUp();
  }
  // At the highest level the experience stops at a full bar.
  if (level >= NumericDB::workerMaxLevel) exp = std::min(exp, NeedExpToNext());
}

void Worker::LevelUp() {
  if (level >= NumericDB::workerMaxLevel) return;
  ++level;
  OnLevelUpStatSet();
  DerivateFromStat();
  // Comes after DerivateFromStat, so the refill uses the maxEnergy that holds for the new level.
  currentEnergy = maxEnergy;
  UIManager::instance->ShowWorkerLevelUp(this);
  ShowEnergy();
  PlayerData::SaveWorker(*this);
  PlayerData::ResetReputation();
}

void Worker::OnLevelUpStatSet() {
  // Strength has twice the range of the others, and grows twice as fast.
  const auto raise = [this](int& stat, int steps) { stat += &stat == &str ? 2 * steps : steps; };
  const auto stats = {&str, &dex, &health, &charm, &luck};
  // Slot 0 gets a fixed rise: 4 strength and 2 of each other stat.
  if (index == 0) {
    for (int* stat : stats) raise(*stat, 2);
  }
  // The others toss a coin for every stat, pass after pass, until at least four have come up. A
  // pass is always finished, so three rises before the last one can become eight at most. One stat
  // may rise in several passes.
  for (int rises = 0; index != 0 && rises < kLeastRisesPerLevel;) {
    for (int* stat : stats) {
      if (Random::Range(0, 2) != 0) continue;
      raise(*stat, 1);
      ++rises;
    }
  }
  ClampStats();
}
