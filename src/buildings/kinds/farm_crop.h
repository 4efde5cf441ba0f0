// One plot of a farm and the plant on it. It lives as long as its farm.
#pragma once

#include "buildings/kinds/crop_type.h"
#include "platform/scene/scene_component.h"

class Animator;
class ParticleEmitter;
class SpriteRenderer;

class FarmCrop final : public SceneComponent {
 public:
  // How long a plant takes to come out of the ground.
  static constexpr float kHarvestSeconds = 0.4f;

  void OnCreate() override;

  void SetNewCrop(CropType crop, int flowerIndex);
  void SetHarvestable();
  void Harvest();
  void Clear();

  Ref<SpriteRenderer> cropRenderer;
  Ref<ParticleEmitter> splash;
  CropType currentCrop = CropType::SweetPotato;
  int currentFlowerIndex = 0;

 private:
  void ShowPlant(bool grown);

  Ref<Animator> cropAnimator;
};
