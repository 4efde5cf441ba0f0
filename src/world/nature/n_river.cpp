/*
 * Turns a tap on water into a menu, and the chosen button into a job for the worker manager.
 * ShowInterface must run first, because it stores the tapped point from which the water and
 * fishing jobs later work out where the worker stands. The ice job needs no point. Each job ends
 * by cancelling the selection.
 */
#include "world/nature/n_river.h"

#include "characters/worker_manager.h"
#include "core/resource_loader.h"
#include "ui/ui_manager.h"
#include "ui/ui_object_interface.h"
#include "world/world.h"

void N_River::OnCreate() {
  uniqueInstance = this;
  // The anchor is made once and then moved to each tap.
  if (!clickedObj) clickedObj = &SceneObject::Create("RiverAnchor");
}

void N_River::ShowInterface(Vec3 worldPos) {
  recentClickedPos = worldPos;
  clickedObj->SetPosition(worldPos);
  UI_ObjectInterface& menu = *UIManager::instance->objectInterface;
  const auto offer = [&](int button, void (N_River::*job)(), ItemId icon) {
    menu.SetFunction(button, Bind(this, job), ResourceLoader::instance->LoadItemSprite(icon));
  };
  if (World::instance->worldType == World::WorldType::SnowMountain) {
    menu.SetButtonCount(1, clickedObj);
    offer(0, &N_River::TryGetIce, kIce);
  } else {
    menu.SetButtonCount(2, clickedObj);
    offer(0, &N_River::TryGetWater, kWater);
    offer(1, &N_River::TryFishing, kFishingRod);
  }
  menu.Show(worldPos);
}

void N_River::HideInterface() { UIManager::instance->objectInterface->Hide(); }

// Walks left from the tap to the first cell that is not water, then one further. With water in
// columns 5 to 7 and a tap on 7, the walk stops at 4 and the result is the centre of column 3, x =
// 3.5. The row stays that of the tap.
Vec3 N_River::GetInteractionPosition(Vec3 clickedPos) const {
  Vec2Int cell;
  WorldRule::GetNodeIndex(clickedPos, cell);
  const auto isWater = [](const Node* node) { return node && node->nodeType == NodeType::River; };
  while (isWater(World::instance->NodeAt(cell))) --cell.x;
  // Keeps the column from going below 0 at the left edge.
  cell.x = std::max(cell.x - 1, 0);
  return ToVec3(Vec2(cell) + 0.5f);
}

void N_River::TryGetWater() {
  WorkerManager::instance->TryGetWater(GetInteractionPosition(recentClickedPos));
  World::instance->CancelSelect();
}

void N_River::TryFishing() {
  WorkerManager& workers = *WorkerManager::instance;
  workers.TryFishing(GetInteractionPosition(recentClickedPos), workers.CurrentSelectedWorker());
  World::instance->CancelSelect();
}

void N_River::TryGetIce() {
  WorkerManager::instance->TryGetIce();
  World::instance->CancelSelect();
}
