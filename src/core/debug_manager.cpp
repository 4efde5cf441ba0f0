/*
 * Each button handler changes the game directly through the manager or store concerned, without
 * the costs or conditions of normal play. The grid button does two things: it sets a static flag
 * that walking characters consult and lays coloured cells over the map.
 */
#include "core/debug_manager.h"

#include "ads/ad_count_controller.h"
#include "ads/more_game.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "items/item.h"
#include "platform/render/renderer.h"
#include "platform/scene/object_template.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/time.h"
#include "world/world.h"

namespace {

// By NodeType.
constexpr Color kNodeColor[] = {{1, 1, 1, 0.2f}, {1, 0, 0, 0.2f}, {0, 1, 1, 0.2f}};
constexpr float kFastSpeed = 5;

// The flag is static and outlives a scene, so it is cleared at launch.
const OnLaunch kReset([] { DebugManager::showGrid = false; });

}  // namespace

void DebugManager::OnClickGrid() {
  showGrid = true;
  LoadDebugGrid();
}

void DebugManager::LoadDebugGrid() {
  for (const auto& row : World::instance->nodeMap) {
    for (const Node& node : row) {
      SceneObject& cell = Instantiate(template_Gizmo, node.WorldPosition(), gizmoParent);
      // The node type is the index into kNodeColor, so a fourth type would need a fourth colour.
      cell.Get<Renderer>()->color = kNodeColor[static_cast<int>(node.nodeType)];
    }
  }
}

void DebugManager::OnClickNight() { nightOverlay->SetActive(!nightOverlay->IsActive()); }

void DebugManager::OnClickExit() { debugPanel->Destroy(); }

void DebugManager::OnClickPine() { PlayerData::AddPineCone(100000); }

void DebugManager::OnClickGold() { PlayerData::AddGoldCone(10000); }

void DebugManager::OnClickDia() { PlayerData::AddDiaCone(500); }

void DebugManager::OnClickWorkerLevelUp() {
  // With no worker selected the press does nothing.
  if (Worker* worker = WorkerManager::instance->CurrentSelectedWorker()) worker->LevelUp();
}

void DebugManager::OnClickCampLevelUp() { PlayerData::Debug_LevelUp(); }

// Switches between 1 and 5; from a speed other than 1 it goes back to 1.
void DebugManager::OnClickSpeed() { Time::SetScale(Time::Scale() == 1 ? kFastSpeed : 1); }

void DebugManager::MoreGameBtnClick() { MoreGame::InitData(); }

void DebugManager::OnClickReset() {
  // The wipe comes first, as it would otherwise erase whatever MoreGame::InitData stores.
  PrefsStore::DeleteAll();
  MoreGame::InitData();
  Application::Quit();
}

void DebugManager::OnClickGetItem() {
  // Ten of each item, for the ids from 0 to kItemKindCount - 1.
  for (int id = 0; id < kItemKindCount; ++id) PlayerData::AddItem(Item(id, 10));
}

// The step grows with the total: at 9999 a press adds 1000, at 10000 it adds 10000.
void DebugManager::OnClickReputation() { PlayerData::AddReputation(PlayerData::Reputation() > 9999 ? 10000 : 1000); }

void DebugManager::OnClickDonation() { PlayerData::AddDonation(500); }

void DebugManager::OnClickResearch() { WorkerManager::instance->DebugResearchComplete(); }

void DebugManager::OnClickAdPlusOne() { AdCountController::ForceRaiseAll(1); }

void DebugManager::OnClickAdPlusTen() { AdCountController::ForceRaiseAll(10); }
