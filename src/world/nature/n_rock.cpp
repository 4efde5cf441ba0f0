/*
 * Gives rocks their own work animation and yields. The animation replaces the shared one and never
 * calls DropWhileWorked, so a rock gives nothing until DropYield runs at the end. Cave rocks add
 * ore by species to each pass.
 */
#include "world/nature/n_rock.h"

#include "core/cone_type.h"
#include "core/player_data.h"
#include "platform/routines/waits.h"
#include "platform/system/log.h"
#include "ui/text_emitter.h"

NatureObject::Traits N_Rock::RockTraits(float requireTime) {
  return {.objectType = NatureObjectType::Rock,
          .requireTime = requireTime,
          .standOffset = 1,
          .workSound = &SoundManager::sfx_ActionRock};
}

Routine N_Rock::CollectAnimation() {
  // Read once, before the first wait: a rock started with a worker stops shaking when that worker
  // is freed, while one started without goes on until the routine is stopped.
  const bool attended = IsAllocated();
  PlayWorkSound();
  co_await Seconds(kWindUpSeconds);
  while (!attended || IsAllocated()) {
    Log::Info("shake");
    PlayState("Shake");
    co_await Seconds(1);
  }
}

void N_Rock::DropYield() {
  Repeat(1, [this] { Drop(kBoulder); });
}

void N_CaveRock::DropOre() const {
  if (species == RockSpecies::Normal && OneIn(4)) Drop(kLimestone);
  if (species == RockSpecies::Iron && OneIn(2)) Drop(kIronOre);
  if (species == RockSpecies::Silver && OneIn(4)) Drop(kSilverOre);
  Drop(kBoulder);
}

void N_CaveRock::DropYield() {
  Repeat(3, [this] { DropOre(); });
  // This reward is credited straight to the player, with no item to pick up.
  if (species != RockSpecies::Dia) return;
  const Vec3 above = GetPosition() + Vec3(0, 1, 0);
  TextEmitter::instance->EmitMoneyEffect(above, ConeType::kDia);
  TextEmitter::instance->EmitMoneyText(above, 1, ConeType::kDia);
  PlayerData::AddDiaCone(1);
}
