// The camp centre: the door to the work panels, and the house in which workers cook, craft, research and rest. One for
// each camp scene; it has no level and no record.
#pragma once

#include <vector>

#include "buildings/building_object.h"

class AudioSource;
class ParticleEmitter;
class SoundManager;
struct AudioClip;

class B_Center final : public BuildingObject {
 public:
  static inline Ref<B_Center> uniqueInstance;

  void OnCreate() override;
  bool ShowInterface() override;
  void HideInterface() override;
  Vec3 GetEnterPosition() const override;

  void ShowCookUI();
  void ShowCraftUI();
  void ShowResearchUI();
  void ShowReinstallUI();
  void ShowInventoryUI();
  void ShowShopUI();
  void ShowInAppUI();
  void ShowRecruitUI();

  // Every cooking or crafting job calls the one as it starts and the other as it ends.
  void StartCraftAnimation(bool isCooking);
  void EndCraftAnimation();

  // 1 puts the door a cell further down.
  int enterPositionType = 0;
  Ref<Animator> chimneyAnimator;
  Ref<ParticleEmitter> chimneySmoke;
  int craftRoutineCount = 0;

 private:
  Routine CookingSoundRoutine();
  Routine CraftingSoundRoutine();
  Routine SoundLoopRoutine(const AudioClip* (SoundManager::*pickClip)() const);

  std::vector<Ref<AudioSource>> audio;
  std::size_t audioIndex = 0;
  RoutineHandle soundRoutine;
};
