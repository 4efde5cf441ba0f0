// Taps on the map, and the selection that they open and close.
#include "buildings/building_object.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "ui/ui_manager.h"
#include "world/camera_control.h"
#include "world/nature/n_river.h"
#include "world/world.h"

namespace {
void Focus(const BuildingObject& building) {
  CameraControl::instance->Lerp(building.Object().Position());
  // The museum opens a panel of its own instead of the ring.
  if (building.BuildingType() == BuildingObjectType::Museum) return;
  UIManager::instance->SetBgDarkness(true);
  CameraControl::instance->Lock();
}
}  // namespace

void World::OnFrame() {
  if (currentSelectedNode && Input::KeyDown(Key::Back)) CancelSelect();
}

// Null when the tap only closes an open selection, or misses the grid.
Node* World::SelectAt(Vec3 worldPos) {
  // An open selection uses up the tap, so opening something else takes a second one.
  if (currentSelectedNode) {
    CancelSelect();
    return nullptr;
  }
  currentSelectedNode = FindNearestNode(worldPos);
  if (currentSelectedNode) SelectObjectAnimation(currentSelectedNode->WorldPosition());
  return currentSelectedNode;
}

void World::OnClickWorldPosition_NormalMode(Vec3 worldPos) {
  Node* node = SelectAt(worldPos);
  if (!node) return;
  PlayUISound(&SoundManager::sfx_UI_Finger);

  BuildingObject* building = node->GetBuildingObjcet();
  // ShowInterface may decline, and the tap is then treated like one on open ground.
  if (building && building->IsBuildEnd() && building->ShowInterface()) {
    // Remembered so that CancelSelect can close this menu even after the building has moved off
    // the cell.
    menuOwner_ = building;
    Focus(*building);
    return;
  }
  if (TimeManager::instance->IsPause()) return;
  if (node->nodeType == NodeType::River) {
    UIManager::instance->SetBgDarkness(true);
    // The selection stays set, which lets the next tap or the back key close this panel through
    // CancelSelect.
    N_River::uniqueInstance->ShowInterface(node->WorldPosition());
    return;
  }
  SendWorkerTo(*node);
  // Nothing is left open after sending a worker, so the next tap must count as a new one. The
  // marker fades out by itself.
  currentSelectedNode = nullptr;
}

void World::SendWorkerTo(Node& tapped) {
  const Worker* worker = WorkerManager::instance->CurrentSelectedWorker();
  if (!worker) return;
  // The search runs from the tapped cell toward the worker, so a tap on an obstacle leads to a
  // free cell on the worker's side. If the line leaves the grid first, the worker gets no order.
  const Node* target = FindNearestPassableNode(&tapped, worker->Object().Position() - tapped.WorldPosition());
  if (target) WorkerManager::instance->TryMove(target->WorldPosition());
}

void World::OnClickWorldPosition_BuildMode(Vec3 /*worldPos*/) {
  if (currentSelectedNode) CancelSelect();
}

void World::OnClickWorldPosition_CollectMode(Vec3 worldPos) {
  const Node* node = SelectAt(worldPos);
  if (!node) return;
  if (Collectable* target = node->GetCollectable()) {
    WorkerManager::instance->OnClickNatureObjectInCollectionMode(target);
    currentSelectedNode = nullptr;
  } else if (node->GetBuildingObjcet() || node->nodeType == NodeType::River) {
    UIManager::instance->SetNormalMode();
    // Must be cleared before the tap is passed on, or SelectAt would take it as closing the
    // selection just made.
    currentSelectedNode = nullptr;
    OnClickWorldPosition_NormalMode(worldPos);
  }
}

void World::CancelSelect() {
  UIManager::instance->SetBgDarkness(false);
  // Both fields are emptied before the early return, so no menu owner is kept once the selection
  // is gone.
  const Node* node = std::exchange(currentSelectedNode, nullptr);
  BuildingObject* owner = std::exchange(menuOwner_, nullptr);
  if (!node) return;
  // The remembered owner goes first, because the cell may by now hold another building or none.
  if (BuildingObject* building = owner ? owner : node->GetBuildingObjcet()) building->HideInterface();
  CameraControl::instance->UnLock();
  if (node->nodeType == NodeType::River) N_River::uniqueInstance->HideInterface();
  selectObject->Object().SetActive(false);
}

void World::SelectObjectAnimation(Vec3 selectPosition) {
  constexpr float kDropSeconds = 0.2f;
  constexpr float kRiseSeconds = 0.5f;
  SceneObject& marker = selectObject->Object();
  marker.SetActive(true);
  // Stops what is left of an earlier tap's animation, on the object and on its sprite, before
  // colour, scale and position are reset; otherwise the old tweens would go on changing them.
  Tween::Kill(marker);
  Tween::Kill(*selectObject);
  selectObject->color = Colors::kWhite;
  marker.SetScale(1);
  marker.SetPosition(selectPosition + Vec3(0, 1, 0));

  // The fade lasts 0.7 seconds, the drop and the rise together, so the marker is fully transparent
  // as it reaches the top.
  Tween::Tint(*selectObject, Colors::kWhite.WithAlpha(0), kDropSeconds + kRiseSeconds).With(Ease::InQuad);
  Tween::Scale(marker, {1.1f, 0.9f}, kDropSeconds);
  // The marker starts 1 above the cell, drops to 0.5 while squashed wide, then rises to 1.5 while
  // stretched tall. The top is captured by value, since selectPosition is gone by the time the
  // second part runs.
  Tween::MoveY(marker, selectPosition.y + 0.5f, kDropSeconds).Then(&marker, [&marker, top = selectPosition.y + 1.5f] {
    Tween::Scale(marker, {0.9f, 1.1f}, kRiseSeconds);
    Tween::MoveY(marker, top, kRiseSeconds);
  });
}
