/*
 * Shows one plant through its stages by changing the sprite and playing a matching animation.
 * Harvest leaves the sprite in place while the plant comes out, and Clear removes it afterwards.
 */
#include "buildings/kinds/farm_crop.h"

#include "core/resource_loader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/animator.h"

void FarmCrop::OnCreate() { cropAnimator = Object().GetInChildren<Animator>(); }

void FarmCrop::SetNewCrop(CropType crop, int flowerIndex) {
  currentCrop = crop;
  currentFlowerIndex = flowerIndex;
  ShowPlant(false);
}

void FarmCrop::SetHarvestable() { ShowPlant(true); }

void FarmCrop::ShowPlant(bool grown) {
  cropRenderer->sprite = ResourceLoader::instance->LoadCropSprite(currentCrop, currentFlowerIndex, grown);
  cropAnimator->Play("Place");
}

void FarmCrop::Harvest() {
  cropAnimator->Play("Harvest");
  After(kHarvestSeconds, [this] { Clear(); });
}

// Only the picture goes; currentCrop and currentFlowerIndex keep their values.
void FarmCrop::Clear() {
  cropRenderer->sprite = nullptr;
  cropAnimator->Play("None");
}
