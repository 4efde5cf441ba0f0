/*
 * Adds falling leaves to the shared work loop and sets what trees drop. A wild tree's yield reuses
 * its swing drops, so a change to DropWhileWorked alters both. The snow tree replaces only the
 * yield and keeps the swing drops.
 */
#include "world/nature/n_tree.h"

#include "core/resource_loader.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "quests/tutorial_manager.h"

namespace {
constexpr Vec3 kCrown{0, 3, -0.1f};
}  // namespace

NatureObject::Traits N_Tree::TreeTraits(float requireTime, int costEnergy) {
  return {.objectType = NatureObjectType::Tree,
          .tool = kAxe,
          .requireTime = requireTime,
          .costEnergy = costEnergy,
          .standOffset = 1,
          .workSound = &SoundManager::sfx_ActionWood,
          .research = ResearchKind::LogEfficiency};
}

Routine N_Tree::CollectAnimation() {
  effectObject = &ResourceLoader::instance->LoadEffect("Leaf");
  effectObject->SetPosition(GetPosition() + kCrown);
  // The effect is stored before the shared loop starts, since StopAnimation destroys it through
  // effectObject however the work ends.
  co_await NatureObject::CollectAnimation();
}

void N_Tree::DropWhileWorked() {
  if (species == TreeSpecies::Apple && OneIn(5)) Drop(kApple);
  Drop(kLog);
}

void N_Tree::DropYield() {
  if (TutorialManager::instance) TutorialManager::instance->OnTreeCollectSuccess();
  // Syrup takes the place of a pass's usual drops, at 1 in 150.
  Repeat(10, [this] { OneIn(150) ? Drop(kSyrup) : DropWhileWorked(); });
  if (RollBonus(16)) Drop(kSyrup);
}

void N_SnowTree::DropYield() {
  const auto shakeBranches = [this] {
    // The two rolls are independent, so one shake can give both, either or nothing.
    if (Random::Value() < 0.07f) Drop(kFrostberry);
    if (Random::Value() < 0.15f) Drop(kFirBranch);
  };
  Drop(kSnow);
  Repeat(4, shakeBranches);
  if (RollBonus(16)) shakeBranches();
}
