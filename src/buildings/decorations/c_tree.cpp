/*
 * Fells a planted tree: logs fall during the work at the worker's speed, and a larger lot of logs
 * and syrup at the end. The base class decides when the routine runs, removes the leaf effect and
 * calls DropYield once the work has succeeded.
 */
#include "buildings/decorations/c_tree.h"

#include "characters/worker.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "quests/quest_manager.h"

namespace {

constexpr Vec3 kLeafOffset{0, 3, -0.1f};
constexpr int kFinalDrops = 10;
constexpr float kBonusRange = 8;

int RollTenth() { return Random::Range(0, 10); }

}  // namespace

void C_Tree::OnCreate() {
  CollectableBuilding::OnCreate();
  collectRecipe = {.requireTool = Item(kAxe, 1), .target = this, .requireTime = 10, .costEnergy = 2};
}

std::string C_Tree::GetSaveString() const {
  // The first planted species is saved as 0, so reading a record has to add kFirstPlanted again.
  return DecorationSaveString(static_cast<int>(species) - static_cast<int>(kFirstPlanted));
}

// A log falls at the first blow, and then as many in a second as the worker's speed.
Routine C_Tree::HarvestRoutine() {
  // Read once, so a change of speed during the work has no effect.
  const float dropInterval = 1 / (allocatedWorker ? allocatedWorker->WorkSpeed() : 1);
  effectObject = &ResourceLoader::instance->LoadEffect("Leaf");
  effectObject->SetPosition(Object().Position() + kLeafOffset);
  for (int seconds = 0, dropped = 0;; ++seconds) {
    co_await Strike(SoundManager::instance->sfx_ActionWood);
    // At speed 2 the interval is 0.5: one log at second 0, then two at each later blow. At speed
    // 0.5 it is 2, and a log falls at every second blow.
    for (; static_cast<float>(seconds) >= dropInterval * static_cast<float>(dropped); ++dropped) DropItems(kLog, 1);
    co_await Seconds(kRestAfterStrike);
  }
}

void C_Tree::DropYield() {
  const int extraChance = PlayerData::LogBonus(PlayerData::ResearchLv_LogEfficiency());
  for (int drop = 0; drop < kFinalDrops; ++drop) {
    DropLogOrSyrup();
    // An extra chance of 3 wins on 0, 1 and 2. The ten drops can thus become up to twenty.
    if (RollTenth() < extraChance) DropLogOrSyrup();
  }
  if (WinsBonus(kBonusRange)) DropItems(kSyrup, 1);
  // Named outright, because GetNatureObjectType gives None for planted trees.
  QuestManager::OnCollectNature(NatureObjectType::Tree);
}

void C_Tree::DropLogOrSyrup() const { DropItems(RollTenth() == 0 ? kSyrup : kLog, 1); }
