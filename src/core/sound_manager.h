// A camp's music and sound effects, and the player's two switches for them. One for each camp scene.
#pragma once

#include <vector>

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class AudioSource;
struct AudioClip;

class SoundManager final : public SceneComponent {
 public:
  // Sources used in turn, so that a new effect never waits for an old one.
  struct Pool {
    std::vector<Ref<AudioSource>> sources;
    std::size_t next = 0;
  };
  using Clip = const AudioClip*;

  static inline Ref<SoundManager> instance;

  void OnCreate() override;

  bool BgmIsOn() const { return bgmIsOn; }
  bool FxIsOn() const { return fxIsOn; }
  void SetBgmIsOn(bool on);
  void SetFxIsOn(bool on);

  void PauseBGM();
  void PlayBGM();
  void OnDay();
  void OnNight();

  void PlaySpatialFx(Clip clip, Vec3 position);
  void PlayLowFrequencyFx(Clip clip) { PlayInTurn(specialFxPlayer, clip); }
  void PlayUIFx(Clip clip) { PlayInTurn(uiFxPlayers, clip); }
  void PlayRandomMeow();
  // A sweep that takes many items at once sounds only now and then.
  void PlayGetItem(Vec3 position);
  Clip GetRandomKitchenClip() const;
  Clip GetRandomWorkshopClip() const;

  Ref<AudioSource> bgmPlayer;
  Pool fxPlayers, specialFxPlayer, uiFxPlayers, meowPlayers;

  Clip bgm_Day{}, bgm_Night{};
  std::vector<Clip> sfx_Meow, sfx_Kitchen, sfx_Workshop;
  Clip sfx_ActionWood{}, sfx_ActionRock{}, sfx_ActionWeed{};
  Clip sfx_ActionBuild{}, sfx_ActionFishing{}, sfx_ActionWater{}, sfx_ActionSweep{};
  Clip sfx_ActionGrow{}, sfx_ActionFarmWater{}, sfx_ActionHarvest{};
  Clip sfx_GetItem{}, sfx_GetMoney{}, sfx_GetPower{};
  Clip sfx_UI_Common{}, sfx_UI_Bubble{}, sfx_UI_Item{}, sfx_UI_Negative{}, sfx_UI_Tap{}, sfx_UI_Finger{};
  Clip sfx_Warning{}, sfx_LevelUp{}, sfx_BuildingLvUp{};

 private:
  void PlayInTurn(Pool& pool, Clip clip);
  Routine ItemTimerRoutine();

  bool bgmIsOn = true;
  bool fxIsOn = true;
  bool canPlayItemSound = true;
};

// PlayUISound(&SoundManager::sfx_Warning), for the many places that play one of the scene's clips on the interface.
inline void PlayUISound(SoundManager::Clip SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::instance) sound->PlayUIFx(sound->*clip);
}
