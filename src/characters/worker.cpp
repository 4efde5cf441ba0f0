// A worker's name, look, stats, and what it holds and shows during a job.
#include "characters/worker.h"

#include <utility>

#include "characters/character_renderer.h"
#include "core/player_data.h"
#include "core/text_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/system/log.h"
#include "platform/system/random.h"
#include "ui/text_emitter.h"
#include "ui/ui_action_info.h"

void Worker::Init(int slot, Vec2 position) {
  index = slot;
  SetPosition(position);
  characterMoveSpeed = kDefaultMoveSpeed;
}

void Worker::DestroySelf() { Object().Destroy(); }

std::string Worker::Name() const {
  const TextManager& texts = TextManager::instance();
  switch (nameType) {
    case NameType::kDefault:
      return texts.GetDefaultCatName(nameIndex);
    case NameType::kRandom:
      return texts.GetRandomCatName(nameIndex);
    case NameType::kRare:
      return texts.GetRareCatName(nameIndex);
    case NameType::kLucky:
      return texts.GetLuckyCatName(nameIndex);
    default:
      // An unknown type shows the first default name.
      return texts.GetDefaultCatName(0);
  }
}

void Worker::SetName(int type, int indexInList) {
  nameType = type;
  nameIndex = indexInList;
}

int Worker::NameCount(int type) {
  const TextManager& texts = TextManager::instance();
  switch (type) {
    case NameType::kRandom:
      return texts.RandomCatNameLength();
    case NameType::kRare:
      return texts.RareCatNameLength();
    case NameType::kLucky:
      return texts.LuckyCatNameLength();
    default:
      return 1;
  }
}

void Worker::SetLookID(int id) {
  CharacterObject::SetLookID(id);
  // The scarf, the tiredness and the tool in hand are put on again after the base class has set
  // the new look.
  charRenderer->ScarfSetActive(true);
  ShowTiredness();
  if (holdingTool) charRenderer->SetToolSprite(holdingTool->GetToolSprite());
}

void Worker::SetBaseLookID(int id) {
  baseLookID = id;
  SetLookID(id);
}

// Has to run after each change to a stat or the buff, since the derived values are stored. With
// strength 10 and a buff of 3, the maximum energy is 26; a luck of 8 without a buff gives a rate
// of 0.08.
void Worker::DerivateFromStat() {
  maxEnergy = 2 * (str + buffValue);
  workSpeed = 0.1f * static_cast<float>(dex + buffValue);
  regenSpeed = 0.1f * static_cast<float>(health + buffValue);
  reputationBonus = 10 * (charm + buffValue);
  bonusItemRate = 0.01f * static_cast<float>(luck + buffValue);
}

void Worker::ClampStats() {
  str = Clamp(str, 0, kMaxStrength);
  for (int* stat : {&dex, &health, &charm, &luck}) *stat = Clamp(*stat, 0, kMaxOtherStat);
}

// The reference must be to one of this worker's own stats, because the clamp and the derived
// values work on the members. A stat already at its maximum goes one over and is clamped back.
void Worker::RaiseStat(int& stat) {
  ++stat;
  ClampStats();
  DerivateFromStat();
  ShowEnergy();
  PlayerData::SaveWorker(*this);
}

void Worker::Buff(bool isActive) {
  // The buff is set, not added, so repeated calls do not pile up. Player level 4 gives 3 on top of
  // each stat.
  buffValue = isActive ? PlayerData::Level() / 2 + 1 : 0;
  DerivateFromStat();
  ShowEnergy();
}

void Worker::ResetStats() {
  SetBaseLookID(0);
  SetName(NameType::kDefault, 0);
  // At level 3 this makes strength 18 and the other stats 14.
  str = 4 * level + 6;
  dex = health = charm = luck = 2 * level + 8;
  DerivateFromStat();
}

void Worker::SetRandomStat(int seed) {
  const bool lucky = seed == kLuckySeed;
  const int bonus = PlayerData::RecruitStatBonus(PlayerData::ResearchLv_RecruitEfficiency());
  // Each draw covers the four values up to the best one. Without a bonus, seed 2 gives 7 to 10;
  // the lucky seed gives 4 to 7, but a luck of 13 to 19.
  const int best = bonus + (lucky ? 7 : 3 * seed + 4);
  const auto draw = [best] { return Random::Range(best - 3, best + 1); };
  for (int* stat : {&str, &dex, &health, &charm}) *stat = draw();
  luck = lucky ? Random::Range(13, bonus + 20) : draw();
  DerivateFromStat();
  // Only now is the maximum known for the new strength, so the energy is filled last.
  currentEnergy = maxEnergy;
}

void Worker::GiveTool(const Item& tool) {
  GiveTool_NoBorrow(tool);
  // Set after the call above, which logs an error if a tool is already held; the other order would
  // log one every time.
  holdingTool = tool;
}

// Only the picture changes here. The tool is not recorded as held, so RecallTool will not hand it
// over and no loan is returned for it.
void Worker::GiveTool_NoBorrow(const Item& tool) {
  if (holdingTool) Log::Error("Tool already allocated");
  charRenderer->SetToolSprite(tool.GetToolSprite());
}

std::optional<Item> Worker::RecallTool() {
  charRenderer->SetToolSprite(nullptr);
  // The worker forgets the tool as it hands it over, so a second recall yields nothing and a loan
  // goes back once.
  return std::exchange(holdingTool, std::nullopt);
}

void Worker::DestroyGauge() {
  if (currentGauge) currentGauge->Object().Destroy();
}

void Worker::SetResearchGauge(float time, float progress) {
  constexpr Color kCyan{0, 1, 1, 1};
  // The gauge is placed one unit above where the worker stands at this moment.
  currentGauge = TextEmitter::instance->EmitGauge(Position() + Vec3(0, 1, 0), time, progress);
  currentGauge->SetColor(kCyan);
}

void Worker::FishingAnimation(Vec3 waterPosition) {
  SetDirection(AnimationDirection::Right);
  charRenderer->Fishing(waterPosition);
}
