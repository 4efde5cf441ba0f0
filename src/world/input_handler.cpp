#include "world/input_handler.h"

#include "characters/worker.h"
#include "characters/worker_manager.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "platform/system/time.h"
#include "ui/ui_manager.h"
#include "world/camera_control.h"
#include "world/nature/world_drop_item.h"
#include "world/world.h"

namespace {
// A press that has been dragged for less time and less far than this is still a tap.
constexpr float kTapSeconds = 0.1f;
constexpr float kTapScreenHeights = 0.05f;

void Tap(Vec3 point) {
  World& world = *World::instance;
  switch (UIManager::instance->inputMode) {
    case WorldInputMode::Collect:
      return world.OnClickWorldPosition_CollectMode(point);
    case WorldInputMode::Build:
      return world.OnClickWorldPosition_BuildMode(point);
    case WorldInputMode::Normal:
      const Worker* worker = WorkerManager::instance->GetWorkerWithWorldPosition(point);
      return worker ? UIManager::instance->OnClickWorker(worker->Index())
                    : world.OnClickWorldPosition_NormalMode(point);
  }
}
}  // namespace

void InputHandler::OnPointerDown(const PointerEvent& press) {
  // A pinch that began on a button leaves its travel behind, since its release goes to that button.
  ForgetDrag();
  const Collider* hit = Collider::At(press.WorldPosition());
  itemCatchMode = itemCatchable && hit && hit->Object().tag == WorldDropItem::kTag;
  if (!itemCatchMode) return;
  itemCatcher->SetPosition(press.WorldPosition());
  itemCatcher->SetActive(true);
}

void InputHandler::OnDrag(const PointerEvent& step) {
  if (Input::Touches().size() > 1) return;
  if (itemCatchMode) {
    if (itemCatchable) itemCatcher->SetPosition(step.WorldPosition());
  } else if (cameraMovable) {
    DragToMoveCamera(step.delta);
  }
}

// A sweep ends here rather than at the click, which a release over a button never brings.
void InputHandler::OnPointerUp(const PointerEvent& /*release*/) { itemCatcher->SetActive(false); }

void InputHandler::OnPointerClick(const PointerEvent& release) {
  if (!itemCatchMode && objectSelectable && IsTap()) Tap(ToVec3(release.WorldPosition()));
  ForgetDrag();
}

bool InputHandler::IsTap() const {
  return accumulateTime < kTapSeconds && glm::length(accumulateDelta) / Screen::Size().y < kTapScreenHeights;
}

void InputHandler::ForgetDrag() {
  accumulateDelta = {0, 0};
  accumulateTime = 0;
}

// The ground under the finger stays under it.
void InputHandler::DragToMoveCamera(Vec2 delta) {
  accumulateTime += Time::Delta();
  accumulateDelta += delta;
  const float dragRate = 2 * Camera::main->OrthographicSize();
  CameraControl::instance->Translate(ToVec3(-dragRate * delta / Screen::Size().y));
}

void InputHandler::OnFrame() {
  if (!cameraMovable) return;
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() != 2 || UIManager::instance->currentPanelObject) {
    zoomFlag = false;
    return;
  }
  const std::array now{touches[0].position, touches[1].position};
  const std::array before = std::exchange(zoomFlag, true) ? previousTouches_ : now;
  previousTouches_ = now;

  const float spreadBefore = glm::distance(before[0], before[1]);
  const float spread = glm::distance(now[0], now[1]);
  if (spreadBefore > 0 && spread > 0) {
    const float size = spreadBefore * Camera::main->OrthographicSize() / spread;
    CameraControl::instance->SetOrthographicSize(Clamp(size, minZoom, maxZoom));
  }
  DragToMoveCamera((now[0] + now[1] - before[0] - before[1]) / 2.0f);
}
