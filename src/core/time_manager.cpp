/*
 * Drives the world clock and what follows from it. Init starts one of two endless routines: the
 * main camp cycles through day, evening and night, while other camps stay in day and add to a
 * stored trip reward at intervals. Both advance currentTime in fixed steps, waiting through
 * WaitForWorldTime, which follows worldTimeScale.
 */
#include "core/time_manager.h"

#include "core/game_manager.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/time.h"
#include "platform/tween/tween.h"
#include "world/world.h"

namespace {

constexpr float kStep = 5;
constexpr float kTripRewardInterval = 180;
constexpr float kTripRewardShare = 0.2f;
constexpr float kFadeSeconds = 2;
// By TimeType.
constexpr Color kOverlayColor[] = {{0, 0, 0, 0}, {0.4f, 0, 0, 0.3f}, {0, 0, 0.3f, 0.6f}};

}  // namespace

void TimeManager::Init() { StartRoutine(World::IsMainCamp() ? TimeRoutine() : MiniCampRoutine()); }

void TimeManager::RefreshClock() {
  if (clockArrow) clockArrow->localRotation = -NormalizedTime() * 360;
}

Routine TimeManager::TimeRoutine() {
  for (;;) {
    GameManager::instance->OnDayTime();
    EnterPhase(TimeType::Day);
    co_await RunClockTo(eveningPoint);
    GameManager::instance->OnEvening();
    EnterPhase(TimeType::Evening);
    co_await RunClockTo(nightPoint);
    GameManager::instance->OnNight();
    EnterPhase(TimeType::Night);
    co_await RunClockTo(timePerDay);
    // Subtracting instead of zeroing keeps the overshoot: with a day of 598, the steps of 5 end it
    // at 600 and the next begins at 2.
    currentTime -= timePerDay;
    currentDayCount += 1;
  }
}

// The wait comes before the test, so a phase lasts at least one step even when the clock is
// already past its point.
Routine TimeManager::RunClockTo(float point) {
  do {
    co_await WaitForWorldTime(kStep);
    currentTime += kStep;
    RefreshClock();
  } while (currentTime < point);
}

Routine TimeManager::MiniCampRoutine() {
  GameManager::instance->OnMiniCamp();
  currentTimeType = TimeType::Day;
  // Read once, so a yield that changes while this routine runs does not alter its rewards.
  const int perReward = ReadCount(PrefKeys::kCampYield);
  for (;;) {
    co_await WaitForWorldTime(kStep);
    currentTime += kStep;
    if (currentTime < kTripRewardInterval) continue;
    currentTime = 0;
    // A yield of 128 gives 25.6, of which 25 is added to the reward already waiting.
    const int share = Truncate(static_cast<float>(perReward) * kTripRewardShare);
    PrefsStore::SetInt(PrefKeys::kTripReward, SaturatingAdd(ReadCount(PrefKeys::kTripReward), share));
  }
}

void TimeManager::EnterPhase(TimeType phase) {
  currentTimeType = phase;
  TintOverlay(phase);
}

void TimeManager::TintOverlay(TimeType phase) {
  if (!nightOverlay) return;
  // A fade still running is ended first, or it would go on changing the same overlay as the new
  // one.
  Tween::Kill(*nightOverlay);
  Tween::Tint(*nightOverlay, kOverlayColor[static_cast<int>(phase)], kFadeSeconds);
}

WaitForWorldTime::WaitForWorldTime(float time) : m_time(Time::Now()), m_delayTime(time) {}

// Each call adds the time since the last one at the present scale, so a change of speed counts
// from then on. At scale 2 a wait of 5 is over after 2.5 seconds, and at scale 0 it stands still.
bool WaitForWorldTime::IsOver() {
  const float scale = TimeManager::instance ? TimeManager::instance->worldTimeScale : 1;
  m_deltaTime += (Time::Now() - m_time) * scale;
  m_time = Time::Now();
  return m_deltaTime >= m_delayTime - Time::kTolerance;
}
