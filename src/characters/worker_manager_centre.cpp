// The long jobs inside the camp centre: resting and research.
#include "buildings/kinds/b_center.h"
#include "characters/job_steps.h"
#include "characters/rest_gifts.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/resource_loader.h"
#include "panels/ui_research_panel.h"
#include "panels/ui_rest_result_panel.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/ui_event_bubble.h"
#include "ui/ui_manager.h"

namespace {
// Runs the two long stays in the camp centre. A rest pays out energy and gifts once its full time
// has passed, while research advances in a hundred steps that each cost energy and are stored as
// they begin. Both go through StartJob and first walk the worker in with EnterCentre. The running
// research is shared by the whole camp in currentProgressResearch, currentResearchingWorker and
// progressValue; TryResearchAction sets these, and CancelResearch frees the camp for the next one,
// after success as well as failure.
struct RestKind {
  float seconds;
  float cooldown;
  int leastEnergy, mostEnergy;
  const char* icon;
  PlayerData::Counter ticket;
};
constexpr RestKind kNormalRest = {.seconds = 60,
                                  .cooldown = 120,
                                  .leastEnergy = 5,
                                  .mostEnergy = 10,
                                  .icon = "Icon/Gift",
                                  .ticket = PlayerData::Counter::NormalTicket};
constexpr RestKind kVipRest = {.seconds = 120,
                               .cooldown = 180,
                               .leastEnergy = 10,
                               .mostEnergy = 30,
                               .icon = "Icon/GiftGold",
                               .ticket = PlayerData::Counter::VipTicket};

constexpr int kResearchSteps = 100;

// The cast keeps the fraction: step 25 gives 0.25, where a division of whole numbers would give 0.
float ShareOfResearch(int step) { return static_cast<float>(step) / kResearchSteps; }

void ShowRestBubble(const RestKind& kind) {
  SceneObject& centre = B_Center::uniqueInstance->Object();
  UI_EventBubble* bubble = ResourceLoader::instance->GetEventBubble(centre.Position() + Vec3(0, 1, 0), &centre);
  bubble->Init(Sprites::Load(kind.icon), kind.seconds);
  bubble->SetPriority(1);
}

Routine RestJobRoutine(Ref<Worker> worker, bool vip) {
  const RestKind& kind = vip ? kVipRest : kNormalRest;
  co_await JobSteps::EnterCentre(worker);
  ShowRestBubble(kind);
  co_await worker->RestRoutine(kind.seconds);

  // The ticket is taken together with the reward, so a rest that is stopped early costs no ticket
  // and gives nothing.
  PlayerData::AddCount(kind.ticket, -1);
  // The upper end of Range is excluded, hence the added one: a normal rest gives 5 to 10 points.
  const int energy = Random::Range(kind.leastEnergy, kind.mostEnergy + 1);
  const std::vector<Item> gifts = DrawRestGifts(vip);
  for (const Item& gift : gifts) PlayerData::AddItem(gift);
  worker->RegenEnergy(energy);
  UIManager::instance->ShowRestResult()->Init(energy, gifts);
  UIManager::instance->RestCooldown(kind.cooldown);
  JobSteps::Finish(*worker);
}
}  // namespace

bool WorkerManager::TryRestAction(bool vip) {
  Worker* worker = CurrentSelectedWorker();
  return CheckAvailability(worker, 0) && StartJob(*worker, RestJobRoutine(worker, vip));
}

bool WorkerManager::TryResearchAction(const ResearchRecipe& recipe) {
  if (currentProgressResearch != kNoResearch) {
    UIManager::instance->Notice(NoticeCode::ResearchAlreadyRunning);
    return false;
  }
  Worker* worker = CurrentSelectedWorker();
  // Energy for one step is enough to begin: research that costs 500 asks for 5 here. The routine
  // tests the energy again before every step.
  if (!CheckAvailability(worker, recipe.costEnergy / kResearchSteps)) return false;
  // Materials are paid for at progress 0 only, so research that is taken up again does not ask for
  // them.
  if (recipe.currentProgress == 0 && !CheckAvailability(recipe.requireMaterials)) return false;
  currentProgressResearch = recipe.recipeIndex;
  currentResearchingWorker = worker;
  progressValue = recipe.currentProgress;
  // The Research state also keeps EnergyRegenRoutine from giving the worker points meanwhile.
  return StartJob(*worker, ResearchRoutine(worker, recipe), WorkerState::Research);
}

Routine WorkerManager::ResearchRoutine(Ref<Worker> worker, ResearchRecipe recipe) {
  co_await JobSteps::EnterCentre(worker);
  // The materials are taken on arrival, and the stock may have shrunk during the walk.
  if (recipe.currentProgress == 0 && !JobSteps::SpendAtCentre(recipe.requireMaterials)) {
    CancelResearch();
    co_return;
  }
  const int stepEnergy = recipe.costEnergy / kResearchSteps;
  worker->SetResearchGauge(recipe.requireTime, ShareOfResearch(recipe.currentProgress));
  // Fresh research begins at step 1. A step is stored before its wait, so research broken off at
  // 40 does step 40 again.
  for (int step = std::max(recipe.currentProgress, 1); step <= kResearchSteps;) {
    progressValue = step;
    if (worker->currentEnergy < stepEnergy) {
      UIManager::instance->Notice(NoticeCode::ResearchOutOfEnergy);
      CancelResearch();
      co_return;
    }
    ShowResearchProgress();
    PlayerData::SaveResearchProgress(recipe.recipeIndex, step);
    co_await Seconds(recipe.requireTime / kResearchSteps);
    worker->ConsumeEnergy(stepEnergy);
    // Read back from the store instead of counted on, so that a change made there during the wait
    // takes effect. DebugResearchComplete stores 100, which makes this 101 and ends the loop.
    step = PlayerData::LoadResearchProgress(recipe.recipeIndex) + 1;
  }
  ResearchEnd(recipe);
}

void WorkerManager::CancelResearch() {
  // Without running research this does nothing, so callers need not ask first.
  if (!currentResearchingWorker) return;
  // Comes before the worker is forgotten below. The stored progress is left alone, which lets the
  // research be resumed.
  CancelAction(currentResearchingWorker);
  currentResearchingWorker->IdleAnimation(AnimationDirection::Front);
  currentProgressResearch = kNoResearch;
  currentResearchingWorker = nullptr;
}

void WorkerManager::ResearchEnd(const ResearchRecipe& recipe) {
  // Also when the level was bought, or the worker would go on and earn a second one.
  if (currentProgressResearch == recipe.recipeIndex) CancelResearch();
  if (recipe.researchEndCallback) recipe.researchEndCallback();
  // Back to 0, so the next run of this recipe starts from the beginning and pays its materials
  // again.
  PlayerData::SaveResearchProgress(recipe.recipeIndex, 0);
  UIManager& ui = *UIManager::instance;
  if (ui.currentResearchPanel) ui.currentResearchPanel->DestroySelf();
  ui.NoticeAbout(NoticeCode::ResearchFinished, recipe.researchName);
}

void WorkerManager::ResearchProgressTextTracking(Text* text, Image* gauge) {
  txt_ResearchProgress = text;
  img_ResearchGauge = gauge;
  // Drawn at once, because the next redraw only comes with the next step.
  ShowResearchProgress();
}

void WorkerManager::ShowResearchProgress() {
  if (txt_ResearchProgress) txt_ResearchProgress->text = std::to_string(progressValue) + "%";
  if (img_ResearchGauge) img_ResearchGauge->fillAmount = ShareOfResearch(progressValue);
}

void WorkerManager::DebugResearchComplete() {
  if (currentProgressResearch != kNoResearch) PlayerData::SaveResearchProgress(currentProgressResearch, kResearchSteps);
}
