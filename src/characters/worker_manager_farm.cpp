// Sowing, watering and harvesting.
#include "buildings/kinds/b_farm.h"
#include "characters/character_renderer.h"
#include "characters/job_steps.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "core/time_manager.h"
#include "items/item_ids.h"

namespace {
// Sends the selected worker to sow, water or harvest a farm. TryFarmingAction makes the checks,
// FarmJobRoutine collects the supplies and walks to the gate and back, and Worker::FarmingRoutine
// tends the plots one by one through TendPlot. The farm may disappear during any wait, so it is
// tested again before each later use.
constexpr Item kHarvestTool(kMattock, 1);

Item WaterFor(const B_Farm& farm) { return {kWater, farm.activeCropCount}; }

void TakeSupplies(Worker& worker, const B_Farm& farm, FarmingActionType actionType) {
  if (actionType == FarmingActionType::Harvest) return JobSteps::BorrowTool(worker, kHarvestTool);
  // Water is counted by plot, so six active plots take six, while one seed item covers the whole
  // farm.
  const Item supplies = actionType == FarmingActionType::Water
                            ? WaterFor(farm)
                            : Item(B_Farm::CropTypeToSeedID(farm.CurrentCropType()), 1);
  // Water and seed are used up before the walk. Only the harvest tool is borrowed.
  PlayerData::ConsumeItem(supplies);
  worker.GiveTool_NoBorrow(supplies);
}

// Gives the sound that it makes.
SoundManager::Clip TendPlot(B_Farm& farm, int plot, FarmingActionType actionType) {
  const SoundManager& sounds = *SoundManager::instance;
  if (actionType == FarmingActionType::Seed) {
    farm.OnSeedingCrop(plot);
    return sounds.sfx_ActionGrow;
  }
  if (actionType == FarmingActionType::Water) {
    farm.OnWateringCrop(plot);
    return sounds.sfx_ActionFarmWater;
  }
  farm.OnHarvestingCrop(plot);
  return sounds.sfx_ActionHarvest;
}

Routine FarmJobRoutine(Ref<Worker> worker, Ref<B_Farm> farm, FarmingActionType actionType) {
  // Copied now, because the worker also walks back to the gate when the farm is gone.
  const Vec2 gate = farm->GetEnterPosition();
  TakeSupplies(*worker, *farm, actionType);
  co_await worker->MoveTo(gate, MoveType::Run);
  if (farm) co_await worker->FarmingRoutine(farm, actionType);
  // Growth starts once for the whole farm, after the sowing has ended.
  if (farm && actionType == FarmingActionType::Seed) farm->StartGrowing();
  JobSteps::ReturnTool(*worker);
  co_await worker->MoveTo(gate, MoveType::Run);
  JobSteps::Finish(*worker);
}
}  // namespace

bool WorkerManager::TryFarmingAction(B_Farm* farm, FarmingActionType actionType) {
  Worker* worker = CurrentSelectedWorker();
  // One point of energy for each plot, as FarmingRoutine will spend it.
  if (!CheckAvailability(worker, farm->activeCropCount)) return false;
  if (actionType == FarmingActionType::Harvest && !HasTool(kHarvestTool)) return false;
  if (actionType == FarmingActionType::Water && !CheckAvailability(WaterFor(*farm), false)) return false;
  return StartJob(*worker, FarmJobRoutine(worker, farm, actionType));
}

Routine Worker::FarmingRoutine(Ref<B_Farm> farm, FarmingActionType actionType) {
  for (int plot = 0, count = farm->activeCropCount; plot < count; ++plot) {
    charRenderer->Move(MoveType::Run);
    co_await SimpleMove(farm->CropInteractionPosition(plot));
    if (!farm) co_return;
    SwingAnimation(AnimationDirection::Left);
    // Paid at the plot, so a job stopped halfway has cost only the plots it reached.
    ConsumeEnergy(1);
    SoundManager::instance->PlaySpatialFx(TendPlot(*farm, plot, actionType), Position());
    co_await WaitForWorldTime(1);
    if (!farm) co_return;
  }
  // Reached only after the last plot; a farm that vanished has already ended the routine.
  if (actionType == FarmingActionType::Harvest) farm->HarvestingEnd();
  if (actionType == FarmingActionType::Water) farm->WateringEnd();
}
