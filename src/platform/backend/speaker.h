// The sound card. Until it is opened, and where there is none, every call does nothing.
#pragma once

#include <cstdint>

struct AudioClip;

namespace Speaker {

// One playing of a clip. A voice that has ended may still be passed.
using Voice = std::uint64_t;
inline constexpr Voice kNoVoice = 0;

struct Level {
  float volume;
  // From -1, left, to 1.
  float pan;
};

void Open();
void Close();
Voice Start(const AudioClip& clip, bool loop, Level level);
void SetLevel(Voice voice, Level level);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);
// Holds everything while the game is in the background.
void Suspend(bool suspended);

}  // namespace Speaker
