// The checks that all jobs share, and the everyday jobs: moving, fuelling, crafting, building, collecting, cleaning and
// eating.

#include "buildings/accommodation_building.h"
#include "buildings/collect_reservation.h"
#include "buildings/kinds/b_camp_fire.h"
#include "buildings/kinds/b_center.h"
#include "characters/job_steps.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/cone_type.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/sound_manager.h"
#include "items/pending_output.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/prefs_store.h"
#include "ui/text_emitter.h"
#include "ui/ui_manager.h"
#include "world/nature/collectable.h"

namespace {
using namespace JobSteps;

// Holds the checks and the start that jobs share, and the everyday jobs themselves. A Try method
// tests the worker and the stock, then hands a routine to StartJob, which replaces the old job.
// Most routines walk to the place, spend time and energy through ConsumeEnergyRoutine and end with
// Finish. Targets and stock can change during a walk or a wait, so the routines test them again
// afterwards. Eating is the exception: it takes effect at once, without a routine.
constexpr float kFuelSeconds = 1;
constexpr int kFuelEnergy = 1;
constexpr float kCleaningSeconds = 3;

// Passes the condition on, so checks can be joined with && and only the first one that fails shows
// its notice.
bool Require(bool condition, NoticeCode refusal) {
  if (!condition) UIManager::instance->Notice(refusal);
  return condition;
}

Routine MoveRoutine(Ref<Worker> worker, Vec2 point) {
  co_await worker->MoveTo(point, MoveType::Run);
  worker->IdleAnimation(AnimationDirection::Front);
}

Routine AddFuelRoutine(Ref<Worker> worker, Item fuel, ActionCallback onComplete) {
  co_await StartWorkBeside(worker, B_CampFire::uniqueInstance);
  // Tested again on arrival, since the fuel may have been used elsewhere during the walk. The
  // check shows the notice, and ConsumeItem takes the fuel.
  const bool delivered = WorkerManager::instance->CheckAvailability(fuel, false) && PlayerData::ConsumeItem(fuel);
  if (delivered) {
    worker->GiveTool_NoBorrow(fuel);
    co_await worker->ConsumeEnergyRoutine(kFuelSeconds, kFuelEnergy, false);
  }
  Finish(*worker);
  // Runs after Finish, and only for fuel that was really taken from the stock.
  if (delivered && onComplete) onComplete();
}

Routine CraftRoutine(Ref<Worker> worker, CraftRecipe recipe) {
  BorrowTool(*worker, recipe.requireTool);
  co_await EnterCentre(worker);
  // Materials are paid here and not when the job is accepted, so a craft that is cancelled on the
  // way costs none.
  if (SpendAtCentre(recipe.requireMaterials)) {
    // It is paid for now, so the next load delivers it if this scene cannot.
    PendingOutput::Store(PrefKeys::kCraftingItem(worker->index), recipe.output);
    B_Center::uniqueInstance->StartCraftAnimation(recipe.isCooking);
    co_await worker->ConsumeEnergyRoutine(recipe.requireTime, recipe.costEnergy, false);
    PlayerData::AddItem(recipe.output);
    TextEmitter::instance->EmitItemText(B_Center::uniqueInstance->Object().Position(), recipe.output);
    B_Center::uniqueInstance->EndCraftAnimation();
    // The key is built anew from the index, which drops by one when a worker in a lower slot is
    // fired during the craft. MovePendingCraftsDown has then moved the entry along, so a key kept
    // from before the wait would empty the wrong slot. Clearing comes after AddItem, as the output
    // is no longer owed.
    PrefsStore::SetString(PrefKeys::kCraftingItem(worker->index), "");
  }
  Finish(*worker);
}

Routine BuildRoutine(Ref<Worker> worker, BuildRecipe recipe) {
  if (!recipe.userChoosePurchase) {
    BorrowTool(*worker, recipe.requireTool);
  } else if (recipe.requireTool) {
    // A purchase does not require owning the tool, so it is only put in the worker's hand and not
    // borrowed.
    worker->GiveTool_NoBorrow(*recipe.requireTool);
  }
  co_await StartWorkBeside(worker, recipe.output);
  if (recipe.output) {
    recipe.output->OnBuildStart();
    co_await worker->ConsumeEnergyRoutine(recipe.requireTime, recipe.costEnergy, false);
  }
  // Tested a second time, because the building can also disappear while it is being built.
  if (recipe.output) recipe.output->OnBuildEnd();
  Finish(*worker);
}

Routine CleaningRoutine(Ref<Worker> worker, Ref<AccommodationBuilding> building) {
  co_await worker->MoveTo(building->GetEnterPosition(), MoveType::Run);
  if (building) {
    // The worker is out of sight while it cleans. If the job is stopped here, CancelAction shows
    // it again.
    worker->HideAnimation();
    SoundManager::instance->PlaySpatialFx(SoundManager::instance->sfx_ActionSweep, worker->Position());
    co_await worker->ConsumeEnergyRoutine(kCleaningSeconds, building->costEnergyToCleaning, false);
  }
  if (building) building->CleaningSuccess();
  Finish(*worker);
}
}  // namespace

bool WorkerManager::CheckAvailability(const Worker* worker, int costEnergy) const {
  // A busy worker is reported before a tired one. With a cost of 0 only the state can refuse.
  return Require(worker->currentState == WorkerState::Idle, NoticeCode::WorkerBusy) &&
         Require(worker->currentEnergy >= costEnergy, NoticeCode::NotEnoughEnergy);
}

bool WorkerManager::CheckAvailability(const Item& item, bool isTool) const {
  if (PlayerData::HaveItem(item)) return true;
  UIManager::instance->NoticeAbout(isTool ? NoticeCode::ToolMissing : NoticeCode::MaterialsMissing, item.Name());
  return false;
}

bool WorkerManager::CheckAvailability(const ItemBundle& bundle) const {
  return Require(PlayerData::HaveItems(bundle), NoticeCode::MaterialsMissing);
}

bool WorkerManager::StartJob(Worker& worker, Routine job, WorkerState state) {
  // Must come before the state is set, because it resets the worker to Idle.
  CancelAction(&worker);
  worker.currentState = state;
  actionRoutines[worker.index].Restart(*this, std::move(job));
  return true;
}

bool WorkerManager::TryMove(Vec2 point) {
  Worker* worker = CurrentSelectedWorker();
  // The worker stays Idle while it walks, so it still passes CheckAvailability and another job or
  // a new destination can replace the walk. A busy worker is refused without a notice.
  return worker->currentState == WorkerState::Idle && StartJob(*worker, MoveRoutine(worker, point), WorkerState::Idle);
}

bool WorkerManager::TryAddFuelAction(ActionCallback onComplete, int fuelItemId) {
  Worker* worker = CurrentSelectedWorker();
  const Item fuel(fuelItemId, 1);
  return CheckAvailability(worker, kFuelEnergy) && CheckAvailability(fuel, false) &&
         StartJob(*worker, AddFuelRoutine(worker, fuel, std::move(onComplete)));
}

bool WorkerManager::TryCraftAction(const CraftRecipe& recipe) {
  Worker* worker = CurrentSelectedWorker();
  // Nothing is taken here. The routine borrows the tool at its start and pays the materials at the
  // centre.
  return CheckAvailability(worker, recipe.costEnergy) && CheckAvailability(recipe.requireMaterials) &&
         HasTool(recipe.requireTool) && StartJob(*worker, CraftRoutine(worker, recipe));
}

bool WorkerManager::PayForBuild(const BuildRecipe& recipe) const {
  // Cones replace both the materials and the tool.
  if (recipe.userChoosePurchase) {
    const int currency = ConeType::PineOrGold(recipe.isPineCone);
    if (!Require(ConeType::Balance(currency) >= recipe.costCone, NoticeCode::NotEnoughCones)) return false;
    ConeType::Add(currency, -recipe.costCone);
    return true;
  }
  // Both checks come before the first item is consumed, so a refusal takes nothing.
  if (!HasTool(recipe.requireTool) || !CheckAvailability(recipe.requireMaterials)) return false;
  for (const Item& material : recipe.requireMaterials) PlayerData::ConsumeItem(material);
  return true;
}

bool WorkerManager::TryBuildAction(const BuildRecipe& recipe) {
  Worker* worker = CurrentSelectedWorker();
  // PayForBuild takes the payment, so it has to stay the last condition before the job starts; a
  // check placed after it could refuse a build that is already paid for.
  return CheckAvailability(worker, recipe.costEnergy) && PayForBuild(recipe) &&
         StartJob(*worker, BuildRoutine(worker, recipe));
}

bool WorkerManager::TryCollectAction(const CollectRecipe& recipe, Worker* reservedWorker) {
  if (CheckAvailability(reservedWorker, recipe.costEnergy) && HasTool(recipe.requireTool)) {
    return StartJob(*reservedWorker, CollectRoutine(reservedWorker, recipe));
  }
  // A refused target also keeps the collect queue from its next automatic follow-up.
  reservedWorker->StopAutoGather();
  return false;
}

Routine WorkerManager::CollectRoutine(Ref<Worker> worker, CollectRecipe recipe) {
  const Ref<Collectable> target = recipe.target;
  BorrowTool(*worker, recipe.requireTool);
  // Chosen once, before the walk, so that the spot the worker runs to and the way it faces there
  // agree.
  const bool isLeft = IsLeftOf(*worker, target->GetPosition());
  co_await worker->MoveTo(target->GetCollectPosition(isLeft), MoveType::Run);
  if (target) {
    worker->SwingAnimation(FacingFrom(isLeft));
    target->CollectStart();
    co_await worker->ConsumeEnergyRoutine(recipe.requireTime, recipe.costEnergy, false);
  }
  // A decoration can be demolished while the worker is at it.
  if (target) {
    target->CollectSuccess();
  } else {
    // With the target gone there is no CollectSuccess to call, so the queue is told directly that
    // this trip is over.
    QueueOf(*worker).CollectEndOrCancel(nullptr);
  }
  Finish(*worker);
}

bool WorkerManager::TryCleaning(AccommodationBuilding* building) {
  Worker* worker = CurrentSelectedWorker();
  return CheckAvailability(worker, building->costEnergyToCleaning) &&
         StartJob(*worker, CleaningRoutine(worker, building));
}

bool WorkerManager::TryEatAction(const Item& item) {
  Worker& worker = *CurrentSelectedWorker();
  if (!CheckAvailability(&worker, 0) || !CheckAvailability(item, false)) return false;
  PlayerData::ConsumeItem(item);
  const int powerType = item.ItemPowerType();
  // Points are added as they are, and other powers are a percentage of maxEnergy: 50 with a
  // maximum of 30 gives 15. Multiplying first matters, as 50 / 100 in whole numbers would be 0.
  worker.RegenEnergy(powerType == PowerType::Points ? item.ItemPower() : item.ItemPower() * worker.maxEnergy / 100);
  // The order must match the PowerType values from Strength upwards, because the distance from
  // Strength is the index: the value after Strength picks DexUp. Lower values raise no stat.
  constexpr std::array kStatUps = {&Worker::StrUp, &Worker::DexUp, &Worker::HealthUp, &Worker::CharmUp,
                                   &Worker::LuckUp};
  if (powerType >= PowerType::Strength) (worker.*kStatUps[powerType - PowerType::Strength])();
  worker.EatAnimation(item.GetSprite());
  return true;
}
