/*
 * Keeps a worker's targets in order and sends the worker to the head of the queue. A click adds a
 * target or takes it out; the first one added starts at once, and the end of each leads through
 * CollectEndOrCancel to the next. When the queue runs dry, a coupon can add the nearest similar
 * target. Init must have given the worker before any click, and changes to the queue go through
 * Redraw to keep the markers and the line in step.
 */
#include "buildings/collect_reservation.h"

#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "core/player_data.h"
#include "core/sound_manager.h"
#include "platform/render/line_renderer.h"
#include "platform/routines/waits.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/text.h"
#include "ui/ui_manager.h"
#include "world/nature/collectable.h"
#include "world/world.h"

namespace {
constexpr float kPauseBetweenTargets = 0.5f;
}

void CollectReservation::OnCreate() { lineRenderer = Object().Get<LineRenderer>(); }

void CollectReservation::Init(Worker* worker) { referecedWorker = worker; }

Collectable* CollectReservation::Head() const { return targetList.empty() ? nullptr : targetList.front().Get(); }

void CollectReservation::OnClickTarget(Collectable* target) {
  // Removal is tried first, so that a click on a queued target still works when the queue is full.
  // It also keeps a target from being queued twice.
  if (RemoveTarget(target) || std::ssize(targetList) >= reservationMax) {
    PlayUISound(&SoundManager::sfx_UI_Negative);
    return;
  }
  if (target->IsAllocated()) {
    UIManager::instance->Refuse(NoticeCode::TargetTaken);
    return;
  }
  target->AllocateWorker(referecedWorker);
  target->SetReservation(Bind(this, &CollectReservation::CollectEndOrCancel));
  targetList.emplace_back(target);
  Redraw();
  if (targetList.size() == 1) LetsGoNext(0);
  PlayUISound(&SoundManager::sfx_UI_Item);
}

bool CollectReservation::RemoveTarget(Collectable* target) {
  if (std::ranges::find(targetList, target, &Ref<Collectable>::Get) == targetList.end()) return false;
  // A target already being worked on stays queued, yet the result is still true, so the click is
  // not taken for a new order.
  if (!target->IsNowCollecting()) {
    Drop(target);
    referecedWorker->StopAutoGather();
  }
  return true;
}

// A null target matches the first entry whose object is gone, which is then erased with nothing to
// free.
bool CollectReservation::Drop(Collectable* target) {
  const auto found = std::ranges::find(targetList, target, &Ref<Collectable>::Get);
  if (found == targetList.end()) return false;
  if (target) target->FreeWorker();
  if (found == targetList.begin()) headStarted_ = false;
  targetList.erase(found);
  Redraw();
  return true;
}

void CollectReservation::CollectEndOrCancel(Collectable* target) {
  // A target that has already left the queue starts nothing, so a late callback can't restart the
  // head.
  if (Drop(target)) LetsGoNext(kPauseBetweenTargets);
}

bool CollectReservation::LetsGoNext(float timeDelay) {
  if (targetList.empty()) return FollowUp();
  lastCollectable = targetList.front();
  // A start still pending would find the worker busy with this one, and throw the target out of the queue.
  starting_.Restart(*this, NextCollectDelay(timeDelay));
  referecedWorker->stopautogatherflag = false;
  return true;
}

bool CollectReservation::FollowUp() {
  // The flag holds back one follow-up and is cleared by being read. Without a coupon it is not
  // read and stays set.
  if (PlayerData::AutoCollectCoupon() <= 0 || std::exchange(referecedWorker->stopautogatherflag, false)) return false;
  if (!lastCollectable || lastCollectable->GetNatureObjectType() == NatureObjectType::None) return false;
  Collectable* next = World::instance->GetNearestWorldObject(referecedWorker->Position(), lastCollectable);
  if (!next) return false;
  PlayerData::AddCount(PlayerData::Counter::AutoCollect, -1);
  // The queue is empty here, so this click makes the target the head and starts it without delay.
  OnClickTarget(next);
  return true;
}

Routine CollectReservation::NextCollectDelay(float timeDelay) {
  co_await Seconds(timeDelay);
  // The queue may have changed during the wait, so the head is read only now.
  if (targetList.empty()) co_return;
  Collectable* head = Head();
  headStarted_ = head && head->TryCollect(referecedWorker);
  // Has to stay last: it can restart `starting_`, the very routine that is running here.
  if (!headStarted_) CollectEndOrCancel(head);
}

// The pending start is stopped first, as it would need the worker that is forgotten below. Targets
// go through Drop and not CollectEndOrCancel, which would start the next one.
void CollectReservation::Clear() {
  starting_.Stop();
  while (!targetList.empty()) Drop(Head());
  lastCollectable = nullptr;
  referecedWorker = nullptr;
  HideReservation();
}

void CollectReservation::ShowReservation() {
  isShowing = true;
  Redraw();
}

void CollectReservation::HideReservation() {
  isShowing = false;
  Redraw();
}

void CollectReservation::Redraw() {
  lineRenderer->points.clear();
  for (int i = 0; i < reservationMax; ++i) {
    SceneObject& marker = *orderTextList[i]->Object().Parent();
    // A target that is gone leaves a gap, and the later ones keep their numbers.
    marker.SetActive(isShowing && i < std::ssize(targetList) && targetList[i]);
    if (!marker.IsActive()) continue;
    orderTextList[i]->text = std::to_string(i + 1);
    marker.SetPosition(Vec2(targetList[i]->GetPosition()));
    lineRenderer->points.push_back(targetList[i]->GetPosition());
  }
}

void CollectReservation::SetCancelInterface(Vec3 worldPosition) {
  isCancelActive = true;
  btn_Cancel->SetPosition(Vec2(worldPosition));
  ShowCancel();
}

void CollectReservation::ClearCancelInterface() {
  isCancelActive = false;
  HideCancel();
}

// HideCancel leaves isCancelActive alone, so this brings the button back only while there is
// something to cancel.
void CollectReservation::ShowCancel() { btn_Cancel->SetActive(isCancelActive); }

void CollectReservation::HideCancel() { btn_Cancel->SetActive(false); }

void CollectReservation::OnClickCancel() {
  PlayUISound(&SoundManager::sfx_UI_Negative);
  WorkerManager::instance->CancelAction(referecedWorker);
  referecedWorker->IdleAnimation(AnimationDirection::Front);
}
