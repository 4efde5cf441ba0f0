/*
 * Drives one Speaker voice and counts real time in played_ to know when its clip is over. Play
 * starts the voice, and OnFrame then refreshes its level and settles each end of the clip: repeat,
 * restart, stop or forget.
 */
#include "platform/audio/audio_source.h"

#include "platform/system/time.h"

namespace {
// In cells: full within the first, silent beyond the second.
constexpr float kNearDistance = 9;
constexpr float kFarDistance = 30;
constexpr float kWidestPan = 0.6f;
}  // namespace

Event<const AudioClip&>& AudioSource::OnAnyPlay() {
  static Event<const AudioClip&> event;
  return event;
}

Speaker::Level AudioSource::Level() const {
  if (!spatial || !AudioListener::instance) return {volume, 0};
  const Vec2 offset = Object().Position() - AudioListener::instance->Object().Position();
  const float nearness = Clamp01((kFarDistance - glm::length(offset)) / (kFarDistance - kNearDistance));
  // At 19.5 cells the nearness is 10.5 / 21 = 0.5, and squared it leaves a quarter of the volume.
  // The pan reaches its limit 9 cells to either side.
  return {volume * nearness * nearness, Clamp(offset.x / kFarDistance * 2, -kWidestPan, kWidestPan)};
}

void AudioSource::Play(const AudioClip* next) {
  Stop();
  clip = next;
  Play();
}

void AudioSource::Play() {
  if (paused_ && current_ == clip) {
    paused_ = false;
    Speaker::SetPaused(voice_, false);
    return;
  }
  Stop();
  if (!clip) return;
  current_ = clip;
  looping_ = loop;
  voice_ = Speaker::Start(*clip, loop, Level());
  OnAnyPlay().Raise(*clip);
}

void AudioSource::Pause() {
  paused_ = current_ != nullptr;
  Speaker::SetPaused(voice_, true);
}

void AudioSource::Stop() {
  // The voice is forgotten as it is stopped, so a second Stop passes kNoVoice and not an old
  // voice.
  Speaker::Stop(std::exchange(voice_, Speaker::kNoVoice));
  current_ = nullptr;
  paused_ = false;
  played_ = 0;
}

void AudioSource::OnFrame() {
  if (!IsPlaying()) return;
  Speaker::SetLevel(voice_, Level());
  played_ += Time::kRealDelta;
  if (played_ < current_->seconds) return;
  // The overrun is kept, so the count of a repeating clip does not drift.
  played_ -= current_->seconds;
  // `loop` may have changed since the clip was started.
  if (loop && !looping_) return Play(current_);
  if (!loop && looping_) return Stop();
  if (!loop) current_ = nullptr;
}
