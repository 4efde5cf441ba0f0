/*
 * Runs timed changes of values from one shared list. A starting function reads the present value
 * and adds a state whose apply function writes the new one; With, OnRealTime and Then adjust that
 * state through the returned Tween. UpdateAll advances the states, applies their eased progress,
 * runs the callbacks of those that finish and erases the ended ones last. Tweens on the same field
 * do not replace each other: the one started later writes last.
 */
#include "platform/tween/tween.h"

#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/system/time.h"

struct Tween::State {
  Tracked::Id target;
  float seconds = 0;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  bool onRealTime = false;
  bool ended = false;
  double elapsed = 0;
  ActionCallback then = {};
};

// OutBack passes the goal and comes back to it: at 0.5 it already gives 1.0875.
float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutSine:
      return (1 - std::cos(t * kPi)) / 2;
    case Ease::OutBack:
      return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
  }
  return t;
}

namespace {
// The field belongs to the target, and a tween is never applied after its target is gone.
template <class T>
Tween Glide(const Tracked& target, T& field, T to, float seconds) {
  // The start value is taken when the tween is made, not at its first update. At 1 the goal is
  // assigned as it is, free of rounding.
  return Tween::Custom(target, seconds,
                       [&field, from = field, to](float t) { field = t == 1 ? to : LerpUnclamped(from, to, t); });
}
}  // namespace

std::vector<std::unique_ptr<Tween::State>>& Tween::All() {
  // States are held by pointer so that their addresses survive the list's growth: a Tween and the
  // loop in UpdateAll both keep references to them.
  static std::vector<std::unique_ptr<State>> all;
  return all;
}

Tween Tween::Custom(const Tracked& target, float seconds, std::function<void(float)> apply) {
  return Tween(*All().emplace_back(std::make_unique<State>(State{target.TrackingId(), seconds, std::move(apply)})));
}

Tween Tween::Move(SceneObject& target, Vec3 to, float seconds) {
  return Custom(target, seconds,
                [&target, from = target.Position(), to](float t) { target.SetPosition(LerpUnclamped(from, to, t)); });
}

Tween Tween::MoveY(SceneObject& target, float to, float seconds) {
  return Custom(target, seconds, [&target, from = target.Position().y, to](float t) {
    // The x is read again at each step, so something else can move it meanwhile.
    target.SetPosition(Vec2{target.Position().x, LerpUnclamped(from, to, t)});
  });
}

Tween Tween::MoveLocal(SceneObject& target, Vec2 to, float seconds) {
  return Glide(target, target.localPosition, ToVec3(to, target.localPosition.z), seconds);
}

Tween Tween::Scale(SceneObject& target, Vec2 to, float seconds) {
  return Glide(target, target.localScale, to, seconds);
}

Tween Tween::Rotate(SceneObject& target, float to, float seconds) {
  return Glide(target, target.localRotation, to, seconds);
}

Tween Tween::Tint(Renderer& target, Color to, float seconds) { return Glide(target, target.color, to, seconds); }

void Tween::Kill(const Tracked& target) {
  for (const auto& state : All()) {
    // Only marked here; erasing would upset the loop in UpdateAll when a callback calls Kill.
    if (state->target == target.TrackingId()) state->ended = true;
  }
}

Tween& Tween::With(Ease ease) {
  state_.ease = ease;
  return *this;
}

Tween& Tween::OnRealTime() {
  state_.onRealTime = true;
  return *this;
}

Tween& Tween::Then(const Tracked* owner, ActionCallback callback) {
  // A second Then replaces the first; an empty callback leaves it in place.
  if (callback) state_.then = Guard(owner, std::move(callback));
  return *this;
}

void Tween::UpdateAll() {
  auto& all = All();
  // Callbacks may start tweens, which grows the list: an index stays valid where an iterator would
  // not, and the count taken beforehand leaves the new ones for the next call.
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    State& state = *all[i];
    if (state.ended || !state.target.IsAlive()) continue;
    state.elapsed += state.onRealTime ? Time::kRealDelta : Time::Delta();
    // The tolerance ends a tween whose summed frames fall a hair short. A tween of 0 seconds ends
    // at its first update, so the division below is not reached.
    state.ended = state.elapsed >= state.seconds - Time::kTolerance;
    if (state.apply)
      state.apply(state.ended ? 1 : Eased(state.ease, static_cast<float>(state.elapsed) / state.seconds));
    if (state.ended && state.then) state.then();
  }
  std::erase_if(all, [](const auto& state) { return state->ended || !state->target.IsAlive(); });
}

void Tween::Clear() { All().clear(); }
