/*
 * Checks the sounds and the objects that the scene's services hand out: how often a pickup is
 * heard, whether map codes and icons can be loaded, and how many items a drop makes. The services
 * are reached through their instances, so each test enters the camp first.
 */
#include "characters/character_renderer.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "items/item.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "support/game_test.h"
#include "world/world.h"

namespace {

using Sound = GameTest;
using Resources = GameTest;

TEST_F(Sound, PickupsAreSpacedAndTheSwitchesOutlastARestart) {
  EnterCamp();
  SoundManager& sound = *SoundManager::instance;
  int pickups = 0;
  // Compares the address of the clip, so other sounds played meanwhile do not count.
  AudioSource::OnAnyPlay().Subscribe(&sound, [&](const AudioClip& clip) { pickups += &clip == sound.sfx_GetItem; });
  for (int frame = 0; frame < 6; ++frame) {
    sound.PlayGetItem({});
    game.Step();
  }
  EXPECT_EQ(pickups, 2);

  sound.SetFxIsOn(false);
  sound.SetBgmIsOn(false);
  // Lets the spacing between pickups run out, so that the silence comes from the switch alone.
  game.Step(6);
  sound.PlayGetItem({});
  sound.PlayUIFx(sound.sfx_GetItem);
  EXPECT_EQ(pickups, 2);

  Restart();
  EXPECT_FALSE(SoundManager::instance->FxIsOn());
  EXPECT_EQ(SoundManager::instance->bgmPlayer->volume, 0);
}

TEST_F(Resources, EveryMapCodeAndIconExistsAndUnknownOnesFallBack) {
  EnterCamp();
  const ResourceLoader& loader = *ResourceLoader::instance;
  for (const auto& [first, last] : {std::pair{1, 15}, {101, 105}, {201, 210}, {301, 304}}) {
    for (int code = first; code <= last; ++code) loader.ParseToObject(code);
  }
  // Runs up to Skin, so an icon added after it would not be covered.
  for (int icon = 0; icon <= static_cast<int>(ActionIconType::Skin); ++icon) {
    EXPECT_TRUE(loader.LoadActionIcon(static_cast<ActionIconType>(icon)));
  }
  // Must stand before the unknown codes below, which do warn.
  EXPECT_TRUE(game.warnings.empty());

  EXPECT_EQ(TemplateName(loader.ParseToObject(16)), "Weed0");
  EXPECT_TRUE(Warned("16"));
  EXPECT_EQ(TemplateName(loader.LoadCharacterRenderer(57, nullptr)->Object()), "0");
}

TEST_F(Resources, TheGatherBoostDoublesDropsAndNothingDropsDuringAMove) {
  EnterCamp();
  // One item falls at a time, or two if the boost is active and allowed. The counts go 1 and 2
  // without it, 4 with it, and stay at 4 during the edit.
  const auto drop = [](bool canBoosted) { ResourceLoader::instance->DropItem({0, 1}, {29, 38, 0}, false, canBoosted); };
  drop(true);
  PlayerData::SetGatherBoostCoupon(60);
  drop(false);
  Play("expect-count ItemObject == 2");
  drop(true);
  World::isEdit = true;
  drop(true);
  World::isEdit = false;
  Play("expect-count ItemObject == 4");
}

}  // namespace
