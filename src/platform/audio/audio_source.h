// Plays one clip at a time, until it ends or this component does. Sound runs on real time.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/backend/speaker.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_object.h"

class AudioSource final : public SceneComponent {
 public:
  // Raised whenever any source starts a clip.
  static Event<const AudioClip&>& OnAnyPlay();

  void OnFrame() override;
  void OnDeactivate() override { Stop(); }

  // Goes on after Pause if the clip is still the same; otherwise starts it from the beginning.
  void Play();
  void Play(const AudioClip* next);
  void Pause();
  void Stop();
  bool IsPlaying() const { return current_ && !paused_; }

  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  // Fades and pans with the distance between its object and the listener, on the map.
  bool spatial = false;

 private:
  Speaker::Level Level() const;

  const AudioClip* current_ = nullptr;
  Speaker::Voice voice_ = Speaker::kNoVoice;
  bool paused_ = false;
  bool looping_ = false;
  double played_ = 0;
};

// Where world sounds are heard from. Each game scene has one, under its camera.
class AudioListener final : public SceneComponent {
 public:
  static inline Ref<AudioListener> instance;

  void OnCreate() override { instance = this; }
};
