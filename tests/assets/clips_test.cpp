/*
 * Checks the shipped sound files through SDL_mixer and the game's own loader, then the playing of
 * a sound placed in the world. The fixture opens the speaker on SDL's dummy driver, so no sound
 * card is needed. Decoding depends on that open speaker, because Mix_LoadWAV converts each file to
 * the device's format.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <span>

#include "platform/audio/audio_source.h"
#include "platform/system/assets.h"
#include "support/game_test.h"

namespace {
namespace fs = std::filesystem;

class Clips : public GameTest {
 protected:
  void SetUp() override {
    // Has to come before Speaker::Open, as the driver is chosen when audio starts. The override
    // priority also beats an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Speaker::Open();
  }
  ~Clips() override { Speaker::Close(); }
};

TEST_F(Clips, EveryOneDecodesAndIsNeitherSilentNorClipped) {
  // Counts single Sint16 values, two channels of 44100 each, and holds only while the speaker
  // opens in that format.
  constexpr double kSamplesPerSecond = 2 * 44100;
  const fs::path folder = Assets::FilePath("audio");
  int clips = 0;
  for (const fs::path file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() != ".ogg") continue;
    SCOPED_TRACE(file.string());
    ++clips;
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    ASSERT_TRUE(chunk) << Mix_GetError();
    const std::span samples(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The peak has to lie between 1638 and 32111 of 32767. Negating happens in int, so a lowest
    // sample of -32768 does not overflow.
    EXPECT_GT(std::max<int>(highest, -lowest), SDL_MAX_SINT16 / 20);
    EXPECT_LT(std::max<int>(highest, -lowest), SDL_MAX_SINT16 * 98 / 100);

    const AudioClip& clip = *AudioClip::Load(file.lexically_relative(folder).replace_extension().string());
    EXPECT_NEAR(clip.seconds, static_cast<double>(samples.size()) / kSamplesPerSecond, 0.05);
    if (!clip.isMusic) continue;
    EXPECT_GE(clip.seconds, 45);
    // Left and right alternate, so the last left sample is second from the end; it may differ from
    // the first left one by less than 655.
    EXPECT_LT(std::abs(samples[samples.size() - 2] - samples[0]), SDL_MAX_SINT16 / 50) << "a click where it loops";
  }
  // An empty folder would otherwise pass.
  EXPECT_GT(clips, 0);
}

TEST_F(Clips, AWorldSoundFadesWithDistanceAndEndsWithItsSource) {
  game.StartEmpty();
  SceneObject::Create("Listener").Add<AudioListener>();
  auto& fire = SceneObject::Create("Fire").Add<AudioSource>();
  fire.spatial = fire.loop = true;
  fire.Play(AudioClip::Load("Effect/Fire"));
  const auto volumeAt = [&](float distance) {
    fire.Object().localPosition.y = distance;
    game.Step();
    // A volume of -1 only asks. Channel 0 is the right one because nothing else is playing.
    return Mix_Volume(0, -1);
  };
  EXPECT_EQ(volumeAt(3), MIX_MAX_VOLUME);
  EXPECT_GT(volumeAt(15), volumeAt(22));
  EXPECT_EQ(volumeAt(40), 0);
  // Silence at a distance does not end a looping sound; only the loss of its source does.
  EXPECT_EQ(Mix_Playing(-1), 1);
  fire.Object().Destroy();
  game.Step();
  EXPECT_EQ(Mix_Playing(-1), 0);
}
}  // namespace
