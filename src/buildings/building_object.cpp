/*
 * Carries a building from its creation or its saved record to its demolition, apart from its time
 * under the guide. Changes are passed on to whatever depends on them: the cells in the world, the
 * lists and counts in BuildingManager, and the reputation in PlayerData. `stage_` guards the
 * changes, so levelling up and demolishing work only on a standing building. The building blows
 * run as a routine that goes on until it is stopped.
 */
#include "buildings/building_object.h"

#include "buildings/building_lists.h"
#include "buildings/building_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "core/sound_manager.h"
#include "core/text_manager.h"
#include "items/recipe_manager.h"
#include "platform/routines/waits.h"
#include "platform/text/strings.h"
#include "platform/tween/animator.h"
#include "ui/text_emitter.h"
#include "ui/ui_are_you_sure_panel.h"
#include "ui/ui_manager.h"
#include "world/world.h"

namespace {

constexpr int kDemolishQuestion = 0;
constexpr float kVanishSeconds = 1;
// A swing takes a second, and lands this far into it.
constexpr float kStrikeDelay = 0.4f;

}  // namespace

void BuildingObject::OnCreate() {
  WorldObject::OnCreate();
  SetRecipe({.requireTool = Item(kHammer, 1), .requireTime = 10, .costEnergy = 5});
  buildingAnimator = Object().GetInChildren<Animator>();
}

void BuildingObject::SetRecipe(const BuildRecipe& recipe) {
  buildRecipe = recipe;
  // Set after the copy, which would otherwise bring in the output of the recipe passed in.
  buildRecipe.output = this;
}

void BuildingObject::Place(Vec3 worldPos) {
  WorldObject::Place(worldPos);
  PlayerData::ResetReputation();
  isBuildEnd = true;
}

// The integer half of the width plus one lands outside the footprint: 2 cells from the centre for
// a width of 3, and 3 cells for a width of 4. The height is the middle of the row of
// zeroNodeIndex.
Vec3 BuildingObject::GetInteractionPosition(bool isLeftSide) const {
  const int reach = objectSize.x / 2 + 1;
  return {centerPosition.x + static_cast<float>(isLeftSide ? -reach : reach),
          static_cast<float>(zeroNodeIndex.y) + 0.5f, 0};
}

Vec3 BuildingObject::GetEnterPosition() const {
  const int reach = objectSize.y / 2 + 1;
  return {centerPosition.x, centerPosition.y - static_cast<float>(reach), 0};
}

void BuildingObject::ShowInfo() { World::instance->CancelSelect(); }

void BuildingObject::OnBuildStart() {
  RegisterToWorld();
  SetGhostly(false);
  StartAnim();
}

void BuildingObject::OnBuildEnd() {
  isBuildEnd = true;
  PlayerData::ResetReputation();
  EndAnim();
}

void BuildingObject::StartAnim() { animationRoutine.Restart(*this, BuildAnimationRoutine()); }

// One blow a second, 0.4 until it lands and 0.6 of rest. The loop has no end of its own, so
// OnBuildEnd has to stop it through EndAnim.
Routine BuildingObject::BuildAnimationRoutine() {
  while (true) {
    co_await Strike(SoundManager::instance->sfx_ActionBuild);
    co_await Seconds(kRestAfterStrike);
  }
}

Routine BuildingObject::Strike(const AudioClip* sound) {
  SoundManager::instance->PlaySpatialFx(sound, Object().Position());
  co_await Seconds(kStrikeDelay);
  buildingAnimator->Play("Shake");
}

void BuildingObject::LevelUp() {
  // At level 10, during a move or while vanishing, the call does nothing.
  if (level >= buildingLevelMax || stage_ != Stage::Standing) return;
  level += 1;
  OnLevelUp();
  BuildingManager::instance->RegisterBuilding(buildingType, this);
}

void BuildingObject::OnLevelUp() {
  PlayerData::ResetReputation();
  TextEmitter::instance->EmitBuildingLevelUpEffect(Object().Position());
}

std::string BuildingObject::LevelUpExplainText() const {
  const TextManager& texts = TextManager::instance();
  return FormatText(texts.GetUIText("level_up/text", 0), level + 1, texts.GetBuildingLevelUp(0),
                    texts.GetBuildingLevelUp(1));
}

void BuildingObject::TryDemolish() { AskToDemolish(); }

void BuildingObject::AskToDemolish(ActionCallback onNo) {
  World::instance->CancelSelect();
  UI_AreYouSurePanel* question = UIManager::instance->MakeAreYouSurePanel();
  // `onNo` is copied here and moved away on the next line, so the two lines can't be swapped.
  question->Init(Bind(this, &BuildingObject::Demolish), onNo, TextManager::instance().GetYesNoMsg(kDemolishQuestion));
  question->dismissCallback = std::move(onNo);
}

void BuildingObject::Demolish() {
  // A second yes, or one during a move, does nothing. So the cells, the count and the refund are
  // given back once.
  if (stage_ != Stage::Standing) return;
  DeregisterToWorld();
  BuildingManager::instance->DeregisterBuilding(buildingType, this);
  BuildingManager::instance->BuildCountDown(buildingType);
  PlayerData::ResetReputation();
  DropRefund();
  Vanish();
}

void BuildingObject::DropRefund() const {
  // The materials are looked up again, because the recipe that OnCreate sets names none. Halves
  // round down: a stack of 5 gives back 2, and a single item nothing.
  const BuildRecipe recipe = RecipeManager::GetBuildingRecipe(buildingType, IsBigTent(id) ? 1 : 0);
  for (const Item& stack : recipe.requireMaterials) DropItems(stack.ID(), stack.Count() / 2);
}

void BuildingObject::DropItems(int itemId, int count) const {
  for (int i = 0; i < count; ++i)
    ResourceLoader::instance->DropItem(Item(itemId, 1), Object().Position(), false, false);
}

void BuildingObject::Vanish() {
  // The object stays for another second while the animation plays. This stage makes LevelUp,
  // Demolish and Reinstall ignore it meanwhile.
  stage_ = Stage::Gone;
  buildingAnimator->Play("Destroy");
  Object().Destroy(kVanishSeconds);
}

std::string BuildingObject::GetSaveString() const {
  return fmt::format("{},{},{}", level, zeroNodeIndex.x, zeroNodeIndex.y);
}

// A record that can't be parsed is replaced by a default one. The record holds the corner cell but
// Place wants the centre: corner (4, 6) with a size of 3 by 2 gives (5.5, 7).
void BuildingObject::PlaceWithLoadString(const std::string& data) {
  const BuildingRecord record = BuildingRecord::Parse(data).value_or(BuildingRecord{});
  level = record.level;
  Place(ToVec3(Vec2(record.x, record.y) + Vec2(objectSize) * 0.5f));
  OnBuildEnd();
  BuildingManager::instance->RegisterBuilding(buildingType, this);
}
