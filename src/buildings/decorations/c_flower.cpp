/*
 * Lets a worker pick a flower, with a blow each second until the harvest is stopped, and then
 * draws for what falls: a blossom or grass, and perhaps a seed. The base class runs the harvest
 * and calls DropYield while the worker is still known, which the seed's draw needs.
 */
#include "buildings/decorations/c_flower.h"

#include "core/sound_manager.h"
#include "platform/routines/waits.h"
#include "platform/system/random.h"
#include "platform/tween/animator.h"

namespace {

// The draws go from 0 to this.
constexpr float kDrawRange = 10;
constexpr float kBlossomBelow = 3.3f;
constexpr int kGrassYield = 3;

}  // namespace

void C_Flower::OnCreate() {
  CollectableBuilding::OnCreate();
  passable = true;
  collectRecipe = {.requireTool = Item(kMattock, 1), .target = this, .requireTime = 1, .costEnergy = 1};
}

void C_Flower::PassingReaction() { buildingAnimator->Play("Pass"); }

Routine C_Flower::HarvestRoutine() {
  while (true) {
    co_await Strike(SoundManager::instance->sfx_ActionWeed);
    co_await Seconds(kRestAfterStrike);
  }
}

void C_Flower::DropYield() {
  // Only the four wild flowers have an item of their own.
  if (flowerType <= FlowerType::Sinbi && Random::Range(0.0f, kDrawRange) < kBlossomBelow) {
    // The item ids must follow the order of FlowerType, since the type is added to the first id.
    DropItems(kYellowFlower + static_cast<int>(flowerType), 1);
  } else {
    DropItems(kGrass, kGrassYield);
  }
  // Drawn apart from the first draw, so a seed can come with either result.
  if (WinsBonus(kDrawRange)) DropItems(kFlowerSeed, 1);
}
