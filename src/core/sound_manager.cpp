/*
 * Plays a camp's music on one source and its effects through pools of sources that take turns.
 * Every effect ends in PlayInTurn, which drops it while effects are off and otherwise restarts the
 * pool's next source and moves the pool on. OnCreate reads both switches from the save, and the
 * setters write them back at once.
 */
#include "core/sound_manager.h"

#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/audio/audio_source.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/random.h"
#include "world/world.h"

namespace {

constexpr float kVolumeWhenSwitchedOn = 0.65f;
constexpr float kItemSoundGap = 0.05f;

// The list must hold at least one clip, since an empty one has no valid index to draw.
SoundManager::Clip AnyOf(const std::vector<SoundManager::Clip>& clips) {
  return clips[Random::Cosmetic().Range(0, static_cast<int>(clips.size()))];
}

void PlayFromStart(AudioSource& source, SoundManager::Clip clip) {
  source.Stop();
  source.Play(clip);
}

}  // namespace

void SoundManager::OnCreate() {
  instance = this;
  bgmIsOn = PrefsStore::GetInt(PrefKeys::kMusicOn, 1) == 1;
  fxIsOn = PrefsStore::GetInt(PrefKeys::kEffectsOn, 1) == 1;
  bgmPlayer->volume = bgmIsOn ? 1 : 0;
}

void SoundManager::SetBgmIsOn(bool on) {
  bgmIsOn = on;
  // Off only mutes the source without pausing it, so OnDay and OnNight still change the clip
  // underneath.
  bgmPlayer->volume = on ? kVolumeWhenSwitchedOn : 0;
  WriteNow(PrefKeys::kMusicOn, on ? 1 : 0);
}

void SoundManager::SetFxIsOn(bool on) {
  fxIsOn = on;
  WriteNow(PrefKeys::kEffectsOn, on ? 1 : 0);
}

void SoundManager::PauseBGM() { bgmPlayer->Pause(); }

void SoundManager::PlayBGM() { bgmPlayer->Play(); }

void SoundManager::OnDay() {
  if (!World::IsMainCamp()) bgmPlayer->loop = true;
  PlayFromStart(*bgmPlayer, bgm_Day);
}

void SoundManager::OnNight() { PlayFromStart(*bgmPlayer, bgm_Night); }

void SoundManager::PlaySpatialFx(Clip clip, Vec3 position) {
  // Moved first, because a source takes its loudness from where it is when it starts.
  if (fxIsOn) fxPlayers.sources[fxPlayers.next]->Object().SetPosition(position);
  PlayInTurn(fxPlayers, clip);
}

void SoundManager::PlayRandomMeow() { PlayInTurn(meowPlayers, AnyOf(sfx_Meow)); }

void SoundManager::PlayGetItem(Vec3 position) {
  if (!fxIsOn || !canPlayItemSound) return;
  PlaySpatialFx(sfx_GetItem, position);
  StartRoutine(ItemTimerRoutine());
}

SoundManager::Clip SoundManager::GetRandomKitchenClip() const { return AnyOf(sfx_Kitchen); }

SoundManager::Clip SoundManager::GetRandomWorkshopClip() const { return AnyOf(sfx_Workshop); }

// With three sources `next` goes 0, 1, 2, 0, so a fourth effect cuts off the one that started
// longest ago. The pool needs at least one source, because the step divides by their number.
void SoundManager::PlayInTurn(Pool& pool, Clip clip) {
  if (!fxIsOn) return;
  PlayFromStart(*pool.sources[pool.next], clip);
  pool.next = (pool.next + 1) % pool.sources.size();
}

// Closes the gate that PlayGetItem tests for 0.05 seconds. A sound asked for meanwhile is dropped,
// not queued.
Routine SoundManager::ItemTimerRoutine() {
  canPlayItemSound = false;
  co_await Seconds(kItemSoundGap);
  canPlayItemSound = true;
}
