// Values that glide over frame time. A tween belongs to its target and ends with it:
//   Tween::Scale(*frame, 1.1f, 0.2f).Then(this, [this] { Tween::Scale(*frame, 1, 0.1f); });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/callback.h"
#include "platform/system/color.h"
#include "platform/system/math.h"

class Renderer;
class SceneObject;

enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack };

float Eased(Ease ease, float t);

// The settings of a tween that has just been started. It is not for keeping; Kill ends a tween early.
class Tween {
 public:
  static Tween Move(SceneObject& target, Vec3 worldPosition, float seconds);
  static Tween MoveY(SceneObject& target, float worldY, float seconds);
  // The local position, which for a widget is its anchored position.
  static Tween MoveLocal(SceneObject& target, Vec2 localPosition, float seconds);
  static Tween Scale(SceneObject& target, Vec2 scale, float seconds);
  static Tween Scale(SceneObject& target, float scale, float seconds) { return Scale(target, Vec2(scale), seconds); }
  // Turns the full difference, not the shorter way round.
  static Tween Rotate(SceneObject& target, float degrees, float seconds);
  static Tween Tint(Renderer& target, Color color, float seconds);
  // Calls `apply` with the eased progress from 0 to 1.
  static Tween Custom(const Tracked& target, float seconds, std::function<void(float)> apply);
  static Tween Delay(const Tracked& target, float seconds) { return Custom(target, seconds, nullptr); }

  // Ends the target's tweens where they are, without their Then.
  static void Kill(const Tracked& target);

  // OutQuad unless set.
  Tween& With(Ease ease);
  Tween& OnRealTime();
  // Runs when the tween completes, if `owner` is still there.
  Tween& Then(const Tracked* owner, ActionCallback callback);

  // For the engine.
  static void UpdateAll();
  static void Clear();

 private:
  struct State;
  explicit Tween(State& state) : state_(state) {}
  static std::vector<std::unique_ptr<State>>& All();

  State& state_;
};
