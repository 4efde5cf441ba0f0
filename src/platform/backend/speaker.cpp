/*
 * Plays effects on the mixer's channels and one piece of streamed music beside them. Start hands
 * out a fresh number for each playing and writes it into the slot of the channel it uses; the
 * other calls find the channel again by that number. Once a slot has been given to a newer voice,
 * the old number matches nothing and calls with it fall through. All state is in g_mixer, which is
 * filled by Open and emptied by Close.
 */
#include "platform/backend/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/system/log.h"
#include "platform/system/math.h"

namespace Speaker {
namespace {
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
// The streamed music is kept as one more channel after the mixer's own.
constexpr int kMusicChannel = kEffectChannels;

struct Channel {
  Voice voice = kNoVoice;
  bool paused = false;
};

struct Mixer {
  bool open = false;
  Voice lastVoice = kNoVoice;
  std::array<Channel, kEffectChannels + 1> channels;
  std::map<const AudioClip*, Mix_Chunk*> chunks;
  Mix_Music* music = nullptr;
} g_mixer;

std::optional<int> ChannelOf(Voice voice) {
  const auto found = std::ranges::find(g_mixer.channels, voice, &Channel::voice);
  // Idle slots hold kNoVoice, so a search for it would find one; it has to be refused here.
  if (voice == kNoVoice || found == g_mixer.channels.end()) return std::nullopt;
  return static_cast<int>(found - g_mixer.channels.begin());
}

void Hold(int channel, bool held) {
  if (channel == kMusicChannel) return held ? Mix_PauseMusic() : Mix_ResumeMusic();
  held ? Mix_Pause(channel) : Mix_Resume(channel);
}

bool StartMusic(const AudioClip& clip, int loops) {
  // Freeing the old music also stops it, so a new piece replaces the one that plays.
  Mix_FreeMusic(g_mixer.music);
  g_mixer.music = Mix_LoadMUS(clip.file.c_str());
  return g_mixer.music && Mix_PlayMusic(g_mixer.music, loops) == 0;
}

bool StartEffect(int channel, const AudioClip& clip, int loops) {
  // Loaded sounds are kept by the clip's address until Close, so a clip must stay where it is. A
  // failed load leaves null and is tried again next time.
  Mix_Chunk*& chunk = g_mixer.chunks[&clip];
  if (!chunk) chunk = Mix_LoadWAV(clip.file.c_str());
  return chunk && Mix_PlayChannel(channel, chunk, loops) >= 0;
}
}  // namespace

void Open() {
  g_mixer.open =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (!g_mixer.open) return Log::Warning("playing without sound: {}", SDL_GetError());
  Mix_AllocateChannels(kEffectChannels);
}

void Close() {
  if (!g_mixer.open) return;
  Mix_FreeMusic(g_mixer.music);
  for (const auto& entry : g_mixer.chunks) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_mixer = {};
}

Voice Start(const AudioClip& clip, bool loop, Level level) {
  if (!g_mixer.open) return kNoVoice;
  const int channel = clip.isMusic ? kMusicChannel : Mix_GroupAvailable(-1);
  // With all 32 channels busy the new effect is dropped and none of the others is cut off.
  if (channel < 0) return kNoVoice;
  const Voice voice = ++g_mixer.lastVoice;
  // The slot is filled before SetLevel, which looks the voice up, and the level is set before the
  // sound starts, so that it does not begin at the channel's previous volume.
  g_mixer.channels[channel] = {voice};
  SetLevel(voice, level);
  const int loops = loop ? -1 : 0;
  if (!(clip.isMusic ? StartMusic(clip, loops) : StartEffect(channel, clip, loops))) {
    Log::Error("the clip {} cannot be played: {}", clip.path, SDL_GetError());
  }
  return voice;
}

void SetLevel(Voice voice, Level level) {
  const std::optional<int> channel = ChannelOf(voice);
  if (!channel) return;
  const int volume = RoundToInt(Clamp01(level.volume) * MIX_MAX_VOLUME);
  if (*channel == kMusicChannel) {
    Mix_VolumeMusic(volume);
    return;
  }
  // The nearer side stays full and only the other fades: a pan of 0.5 gives 127 on the left and
  // 255 on the right.
  const auto side = [](float share) { return static_cast<Uint8>(255 * Clamp01(share)); };
  Mix_Volume(*channel, volume);
  Mix_SetPanning(*channel, side(1 - level.pan), side(1 + level.pan));
}

void SetPaused(Voice voice, bool paused) {
  // The flag is stored as well as applied, because Suspend reads it on the way back.
  if (const std::optional<int> channel = ChannelOf(voice)) Hold(*channel, g_mixer.channels[*channel].paused = paused);
}

void Stop(Voice voice) {
  const std::optional<int> channel = ChannelOf(voice);
  if (!channel) return;
  *channel == kMusicChannel ? Mix_HaltMusic() : Mix_HaltChannel(*channel);
  g_mixer.channels[*channel] = {};
}

void Suspend(bool suspended) {
  for (int channel = 0; g_mixer.open && channel <= kMusicChannel; ++channel) {
    // On return, channels that were paused on their own account stay paused.
    Hold(channel, suspended || g_mixer.channels[channel].paused);
  }
}

}  // namespace Speaker
