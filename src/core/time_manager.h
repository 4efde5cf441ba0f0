// The world clock: day, evening and night in the main camp, the growing trip reward in the others. One for each camp
// scene; nothing of it is saved, so every scene begins on a fresh morning.
#pragma once

#include "platform/scene/scene_component.h"

class Renderer;

enum class TimeType { Day, Evening, Night };

class TimeManager final : public SceneComponent {
 public:
  static inline Ref<TimeManager> instance;
  // In world-seconds.
  static constexpr float timePerDay = 360;
  static constexpr float eveningPoint = 240;
  static constexpr float nightPoint = 315;

  void OnCreate() override { instance = this; }
  void Init();

  float NormalizedTime() const { return currentTime / timePerDay; }
  void Pause() { worldTimeScale = 0; }
  void Resume() { worldTimeScale = 1; }
  bool IsPause() const { return worldTimeScale == 0; }
  float GetWorldTimeScale() const { return worldTimeScale; }

  void DayTimeAnimation() { TintOverlay(TimeType::Day); }
  void EveningAnimation() { TintOverlay(TimeType::Evening); }
  void NightAnimation() { TintOverlay(TimeType::Night); }
  void RefreshClock();
  // These change the light only, not the clock.
  void Debug_SetDayTime() { DayTimeAnimation(); }
  void Debug_SetEvening() { EveningAnimation(); }
  void Debug_SetNight() { NightAnimation(); }

  // Its colour shows the phase.
  Ref<Renderer> nightOverlay;
  // The hand of the clock on the heads-up display.
  Ref<SceneObject> clockArrow;

  float currentTime = 0;
  int currentDayCount = 0;
  float worldTimeScale = 1;
  TimeType currentTimeType = TimeType::Day;

 private:
  Routine TimeRoutine();
  Routine MiniCampRoutine();
  Routine RunClockTo(float point);
  void EnterPhase(TimeType phase);
  void TintOverlay(TimeType phase);
};

// co_await WaitForWorldTime(5): like Seconds, but it stands still while a building is being moved.
class WaitForWorldTime final : public Wait {
 public:
  explicit WaitForWorldTime(float time);
  bool IsOver() override;

 private:
  double m_time;
  double m_delayTime;
  double m_deltaTime = 0;
};
