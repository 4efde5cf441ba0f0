/*
 * Moves scene objects by writing keyframed values into their fields. Choosing a state or layer
 * picks a clip and puts the fields back at rest. The next Update binds the clip's tracks,
 * recording each field's address and present value, and computes every pose from that recorded
 * rest, so nothing adds up from frame to frame.
 */
#include "platform/tween/animator.h"

#include "platform/render/renderer.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

namespace {
std::vector<Ref<Animator>> g_animators;

// Needs at least one key. The share between two keys runs through a smoothstep: a quarter of the
// way gives about 0.16. Two keys at the same place make a jump and never divide by zero, since the
// search passes both at once.
float Sample(const std::vector<Keyframe>& keys, float at) {
  if (at <= keys.front().at) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (at >= keys[i].at) continue;
    const float t = (at - keys[i - 1].at) / (keys[i].at - keys[i - 1].at);
    return LerpUnclamped(keys[i - 1].value, keys[i].value, t * t * (3 - 2 * t));
  }
  return keys.back().value;
}

float* Field(SceneObject& object, Renderer* renderer, Channel channel) {
  switch (channel) {
    case Channel::X:
      return &object.localPosition.x;
    case Channel::Y:
      return &object.localPosition.y;
    case Channel::Rotation:
      return &object.localRotation;
    case Channel::ScaleX:
      return &object.localScale.x;
    case Channel::ScaleY:
      return &object.localScale.y;
    case Channel::Alpha:
      return renderer ? &renderer->color.a : nullptr;
  }
  return nullptr;
}
}  // namespace

// The set needs a layer and its first layer a clip. The other weights start at 0, so the first
// layer is the heaviest.
Animator::Animator(const AnimationSet& set) : set_(set), weights_(set.size()), state_(set.front().front().state) {
  weights_.front() = 1;
  SelectClip();
}

void Animator::OnCreate() { g_animators.emplace_back(this); }

void Animator::Play(std::string_view state, float startAt) {
  state_ = state;
  progress_ = startAt;
  SelectClip();
}

void Animator::SetLayerWeight(int layer, float weight) {
  weights_.at(layer) = weight;
  SelectClip();
}

// Progress is kept, so a change of layer goes on from the same share of the new clip. Without a
// matching clip, Update does nothing until another is chosen.
void Animator::SelectClip() {
  ReturnToRest();
  const AnimationLayer& layer = set_[std::ranges::max_element(weights_) - weights_.begin()];
  const auto found = std::ranges::find(layer, state_, &AnimationClip::state);
  clip_ = found == layer.end() ? nullptr : &*found;
  if (!clip_) Log::Error("missing animation state {}", state_);
}

void Animator::ReturnToRest() {
  for (const Binding& binding : bindings_) {
    if (binding.owner) *binding.value = binding.rest;
  }
  bindings_.clear();
  bound_ = settled_ = false;
}

void Animator::BindTracks() {
  bound_ = true;
  for (const AnimationTrack& track : clip_->tracks) {
    SceneObject* target = track.target.empty() ? &Object() : Object().Find(track.target);
    Renderer* renderer = target && track.channel == Channel::Alpha ? target->Get<Renderer>() : nullptr;
    float* value = target ? Field(*target, renderer, track.channel) : nullptr;
    if (!value) {
      Log::Error("the animation {} finds nothing to move in {}", state_, track.target);
      continue;
    }
    // Alpha lives in the renderer, so there the renderer, not the object, is the owner that must
    // still exist when the pointer is used.
    bindings_.push_back({&track, renderer ? Ref<Tracked>(renderer) : Ref<Tracked>(target), value, *value});
  }
}

void Animator::Update() {
  if (!clip_ || settled_) return;
  progress_ += Time::Delta() * speed / clip_->seconds;
  // 1.25 wraps to 0.25.
  if (progress_ >= 1 && clip_->loop) progress_ -= std::floor(progress_);
  if (progress_ >= 1 && !clip_->next.empty()) Play(clip_->next);
  // Play may have found no clip for the next state.
  if (!clip_) return;
  if (!bound_) BindTracks();
  // A finished clip still writes its last pose in this call and is then skipped. One with a next
  // state goes on even with nothing bound, because its time must still run out.
  settled_ = progress_ >= 1 || bindings_.empty() ? clip_->next.empty() : false;
  for (const Binding& binding : bindings_) {
    if (!binding.owner) continue;
    // Relies on X, Y and Rotation standing first in Channel. A rest of 10 and a key of 5 put a
    // position at 15; a rest of 2 and a key of 1.1 make a scale 2.2.
    const float value = Sample(binding.track->keys, progress_);
    *binding.value = binding.track->channel <= Channel::Rotation ? binding.rest + value : binding.rest * value;
  }
}

void Animator::UpdateAll() {
  std::erase_if(g_animators, [](const Ref<Animator>& animator) { return !animator; });
  for (const Ref<Animator>& animator : g_animators) {
    if (!animator->settled_ && animator->IsActiveAndEnabled()) animator->Update();
  }
}
