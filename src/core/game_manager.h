// The way into a camp scene: it runs the start-up in its fixed order, reacts to the phases of the day, and measures
// the time the player was away. One for each camp scene.
#pragma once

#include <array>
#include <string_view>

#include "core/time_away.h"
#include "platform/scene/scene_component.h"

class GameManager final : public SceneComponent {
 public:
  static inline Ref<GameManager> instance;
  // Set by a start-up and cleared by whatever changes the scene. A start-up that finds it set does nothing.
  static inline bool globalPreventDouble = false;

  void OnCreate() override { instance = this; }
  void OnBegin() override;
  // First of all, or the first-run wipe would erase what the others wrote.
  int BeginOrder() const override { return -1000; }
  void OnAppPause(bool pause) override;
  void OnAppQuit() override;

  // Loads the camp of that name ("Main", "Cave", ...) at once.
  void ChangeMap(std::string_view name);
  void CheckBusinessTripReward();
  void CheckLoginBonus();
  // The offline earnings on the screen have been paid. An absence owed behind them is paid next, in a panel of its own.
  void OnLoginBonusPaid();

  // Called by the world clock.
  void OnDayTime();
  void OnEvening();
  void OnNight();
  void OnMiniCamp();

  void InitDebug();
  void SetActiveDebugMode(bool isActive);
  bool DebugDisabled() const { return debugDisabled; }

  void SaveTime();
  void LoadTime();
  // Of the last measurement, the seconds away that `use` has not had yet.
  int SecondsAway(AwayUse use) const { return secondsAway[static_cast<int>(use)]; }
  // The same, which `use` now has had.
  int TakeSecondsAway(AwayUse use);

  // What a new camp starts with.
  int cone = 0;
  int goldcone = 0;
  bool isActiveLoginBonus = true;
  // True while the offline earnings are on the screen.
  bool isActiveLoginBonusObject = false;

 private:
  Routine AndroidBackButtonRoutine();
  Routine DayTimeRoutine();
  Routine EveningRoutine();
  Routine NightRoutine();
  Routine MiniCampRoutine();

  RoutineHandle gameRoutine;
  bool debugDisabled = false;
  bool m_isPaused = false;
  std::array<int, static_cast<int>(AwayUse::kCount)> secondsAway{};
  // The clock has been written since: what was measured lies before it, and is no longer in its span.
  bool measuredFromOlderClock = false;
};
