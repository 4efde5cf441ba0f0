// Keyframed animation of an object and those below it. The clips are constant data that many animators share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

// X, Y and Rotation are added to the pose that the object has at rest; the others multiply it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha };

struct Keyframe {
  // A share of the clip, from 0 to 1.
  float at;
  float value;
};

struct AnimationTrack {
  // The name of an object below the animator; empty for the animator's own.
  std::string target;
  Channel channel;
  // In rising order. The value eases in and out between them.
  std::vector<Keyframe> keys;
};

struct AnimationClip {
  std::string state;
  float seconds = 1;
  bool loop = true;
  std::vector<AnimationTrack> tracks = {};
  // The state that follows a clip that does not loop; without one it holds its last pose.
  std::string next = {};
};

// One clip for each state. A character has a layer for each facing, all with the same states.
using AnimationLayer = std::vector<AnimationClip>;
using AnimationSet = std::vector<AnimationLayer>;

class Animator final : public SceneComponent {
 public:
  // The set must outlive the animator. It starts in the first state of the first layer.
  explicit Animator(const AnimationSet& set);

  void OnCreate() override;

  // Plays the state from its start, or from a share of it. An unknown state is an error.
  void Play(std::string_view state, float startAt = 0);
  const std::string& State() const { return state_; }
  // The heaviest layer is the one shown; the state and its time carry over.
  void SetLayerWeight(int layer, float weight);
  // Puts what is animated back at rest. Whatever pose the objects have at the next frame is the new rest.
  void ReturnToRest();

  float speed = 1;

  // For the engine.
  static void UpdateAll();

 private:
  struct Binding {
    const AnimationTrack* track;
    Ref<Tracked> owner;
    float* value;
    float rest;
  };

  void SelectClip();
  void BindTracks();
  void Update();

  const AnimationSet& set_;
  std::vector<float> weights_;
  std::string state_;
  const AnimationClip* clip_ = nullptr;
  float progress_ = 0;
  bool bound_ = false;
  bool settled_ = false;
  std::vector<Binding> bindings_;
};
