// The tutorial's beginning and end: finding the step to go on from, and locking and unlocking the game.
#include "buildings/building_manager.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/render/draw_modifiers.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "quests/tutorial_manager.h"
#include "quests/tutorial_pointer.h"
#include "quests/tutorial_steps.h"
#include "ui/ui_manager.h"
#include "world/input_handler.h"
#include "world/nature/collectable.h"
#include "world/world.h"
#include "world/world_object.h"

using namespace TutorialStep;

namespace {

// A thing counts as being there when it is less than half a cell off on both axes. For the tree at
// (35.5, 41.5), one at (35.9, 41.2) matches and one at (36, 41.5) does not.
bool IsOnPlace(const SceneObject& object, Vec2 place) {
  return std::abs(object.localPosition.x - place.x) < 0.5f && std::abs(object.localPosition.y - place.y) < 0.5f;
}

bool StandsAt(NatureObjectType type, Vec2 place) {
  for (const Ref<WorldObject>& nature : World::instance->allNatureObjectList) {
    const auto* harvestable = dynamic_cast<const Collectable*>(nature.Get());
    if (harvestable && harvestable->GetNatureObjectType() == type && IsOnPlace(nature->Object(), place)) return true;
  }
  return false;
}

// Used both to lock and to unlock, so the two can't drift apart: a control added here is covered
// at the start and at the end. A group that is null is passed over.
void SetControlsFree(bool free) {
  const HudGroups& groups = UIManager::instance->groups;
  for (CanvasGroup* group :
       {groups.master, groups.collect, groups.quest, groups.objectMenu, groups.chief, groups.build}) {
    if (group) group->interactable = free;
  }
  InputHandler::instance->objectSelectable = free;
  InputHandler::instance->cameraMovable = free;
}

}  // namespace

// Once the stored flag is 1 or more, `instance` stays null and the object goes at once. Code that
// asks for the tutorial must therefore expect null.
void TutorialManager::OnCreate() {
  instance = PrefsStore::GetInt(PrefKeys::kTutorialEnded) >= 1 ? nullptr : this;
  if (!instance) Object().Destroy();
}

void TutorialManager::OnRemove() {
  // What is on the map is not below the tutorial's own object.
  if (TutorialPointer_World::instance) TutorialPointer_World::instance->Object().Destroy();
  if (speaker) speaker->Destroy(1);
}

// JumpTutorial runs until a pass changes nothing, since one jump may land on a step that fails its
// own check. Saved at Sweep (4) with the bush and the tree both gone, it goes to TapTree (5), then
// to WalkAway (7), and the third pass leaves it there.
void TutorialManager::StartTutorial() {
  tutorialProgress = ReadIntInRange(PrefKeys::kTutorialProgress, 0, 0, Farewell);
  Log::Info("저장되어 있던 튜토리얼 단계 시작점 = {}", tutorialProgress);
  while (JumpTutorial()) continue;
  if (isTutorialEnd()) {
    Log::Info("이미 완료처리된 튜토리얼 -> 강제 완료");
    return;
  }

  InputHandler::instance->itemCatchable = tutorialProgress >= TapFirstWeed;
  if (tutorialProgress >= TapFirstWeed) {
    Log::Info("드롭 아이템 획득 기능 활성화");
    // After the jumps only TapTree and CollectModeOff can still be in this range. Both expect
    // collect mode to be on, and the step that turns it on lies behind them, so its button is
    // pressed here.
    if (tutorialProgress <= CollectModeOff) {
      Log::Info("채집모드 버튼 켜진 상태");
      UIManager::instance->OnClickCollect();
    }
  }
  SetControlsFree(false);
  ExplainStep();
}

// Checks the step against the world. True when it has moved to another step, which must be checked in turn.
bool TutorialManager::JumpTutorial() {
  Log::Info("{}단계 검증", tutorialProgress);
  const int stored = tutorialProgress;
  if (TutorialRow(stored).continues) {
    // The panel that it needs is not open.
    --tutorialProgress;
  } else if (stored >= TapBush && stored <= Sweep) {
    tutorialProgress = StandsAt(NatureObjectType::BerryBush, kTutorialBush) ? CollectModeOn : TapTree;
  } else if ((stored == TapTree || stored == CollectModeOff) && !StandsAt(NatureObjectType::Tree, kTutorialTree)) {
    // Without the tree there is nothing to harvest. CollectModeOff is skipped too, because
    // StartTutorial has not turned the mode on yet and won't for a step this late.
    tutorialProgress = WalkAway;
  } else if (stored == OpenBuild && BuildingManager::instance->TentCount() > 0) {
    Log::Info("텐트 발견! 튜토리얼 강제 완료");
    tutorialProgress = Farewell;
    SaveTutorialProgress();
    EndTutorial();
  }
  return tutorialProgress != stored;
}

// The flag is what OnCreate reads at the next start, and the flush writes it out at once.
// Destroying the object then leads to OnRemove, which takes the speaker and the map's paw along.
void TutorialManager::EndTutorial() {
  SetControlsFree(true);
  InputHandler::instance->itemCatchable = true;
  PrefsStore::SetInt(PrefKeys::kTutorialEnded, 1);
  PrefsStore::Flush();
  World::instance->InitRegen();
  instance = nullptr;
  Object().Destroy();
}
