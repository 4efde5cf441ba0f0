/*
 * Holds the short steps that jobs are put together from: borrowing a tool, walking to the work or
 * the centre, paying there, and ending the job. The worker itself remembers a borrowed tool, so
 * Finish can give it back without being told which it was. The walking steps are routines to be
 * awaited; the others are done when they return.
 */
#include "characters/job_steps.h"

#include "buildings/kinds/b_center.h"
#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "platform/scene/scene_object.h"
#include "ui/text_emitter.h"

namespace JobSteps {

void BorrowTool(Worker& worker, const std::optional<Item>& tool) {
  // If the loan fails the worker goes without, and ReturnTool later finds nothing to give back.
  if (tool && PlayerData::BorrowItem(*tool)) worker.GiveTool(*tool);
}

void ReturnTool(Worker& worker) {
  if (const std::optional<Item> tool = worker.RecallTool()) PlayerData::ReturnBorrow(*tool);
}

void Finish(Worker& worker) {
  ReturnTool(worker);
  worker.currentState = WorkerState::Idle;
  worker.IdleAnimation(AnimationDirection::Front);
  worker.ShowAnimation();
}

// On equal x this is false, so the worker comes from the right and faces left.
bool IsLeftOf(const Worker& worker, Vec3 target) { return target.x > worker.Position().x; }

Routine StartWorkBeside(Ref<Worker> worker, Ref<WorldObject> target) {
  const bool isLeft = IsLeftOf(*worker, target->Object().Position());
  co_await worker->MoveTo(target->GetInteractionPosition(isLeft), MoveType::Run);
  worker->SwingAnimation(FacingFrom(isLeft));
}

Routine EnterCentre(Ref<Worker> worker) {
  co_await worker->MoveTo(B_Center::uniqueInstance->GetEnterPosition(), MoveType::Run);
  worker->HideAnimation();
}

bool SpendAtCentre(const ItemBundle& materials) {
  constexpr float kSecondsBetweenTexts = 0.3f;
  if (!WorkerManager::instance->CheckAvailability(materials)) return false;
  float delay = 0;
  for (const Item& material : materials) {
    PlayerData::ConsumeItem(material);
    TextEmitter::instance->EmitItemText(B_Center::uniqueInstance->Object().Position(), material, true, delay);
    // The texts follow one another: the third appears after 0.6.
    delay += kSecondsBetweenTexts;
  }
  return true;
}

}  // namespace JobSteps
