// One worker's queue of things to collect, with its numbers and path on the map, and the button that stops its
// fishing. Each camp scene has one for every worker slot.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/scene_component.h"
#include "platform/system/math.h"

class Collectable;
class LineRenderer;
class Text;
class Worker;

class CollectReservation final : public SceneComponent {
 public:
  static constexpr int reservationMax = 5;

  void OnCreate() override;
  void Init(Worker* worker);

  void OnClickTarget(Collectable* target);
  // True when the target was queued, even if it stays because work on it has begun.
  bool RemoveTarget(Collectable* target);
  // Null stands for a target that is gone.
  void CollectEndOrCancel(Collectable* target);
  // Starts the head after the delay, or follows up with an auto-collect coupon. True when something was started.
  bool LetsGoNext(float timeDelay);
  // Frees every target and forgets the worker.
  void Clear();
  Collectable* Head() const;
  // Whether the worker's running job is the collecting of the head.
  bool IsHeadStarted() const { return headStarted_; }

  void ShowReservation();
  void HideReservation();

  void SetCancelInterface(Vec3 worldPosition);
  void ClearCancelInterface();
  void ShowCancel();
  void HideCancel();
  void OnClickCancel();

  Ref<LineRenderer> lineRenderer;
  // Head first.
  std::vector<Ref<Collectable>> targetList;
  // Each label is the child of the marker that is moved, shown and hidden.
  std::array<Ref<Text>, reservationMax> orderTextList;
  Ref<Worker> referecedWorker;
  bool isShowing = false;
  bool isCancelActive = false;
  Ref<SceneObject> btn_Cancel;

 private:
  bool Drop(Collectable* target);
  bool FollowUp();
  void Redraw();
  Routine NextCollectDelay(float timeDelay);

  // The model for an automatic follow-up.
  Ref<Collectable> lastCollectable;
  RoutineHandle starting_;
  bool headStarted_ = false;
};
