// Turns touches on the map into pans, pinches, taps and sweeps. One for each game scene.
#pragma once

#include <array>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_component.h"

class InputHandler final : public SceneComponent, public ClickHandler, public DragHandler {
 public:
  static constexpr float minZoom = 8;
  static constexpr float maxZoom = 25;
  static inline Ref<InputHandler> instance;

  void OnCreate() override { instance = this; }
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& press) override;
  void OnDrag(const PointerEvent& step) override;
  void OnPointerUp(const PointerEvent& release) override;
  void OnPointerClick(const PointerEvent& release) override;
  void OnWheelPinchEnd() override { ForgetDrag(); }
  void DragToMoveCamera(Vec2 delta);

  // The tutorial switches these.
  bool itemCatchable = true;
  bool objectSelectable = true;
  bool cameraMovable = true;
  // Active while a sweep runs.
  Ref<SceneObject> itemCatcher;

 private:
  bool IsTap() const;
  void ForgetDrag();

  Vec2 accumulateDelta{0, 0};
  float accumulateTime = 0;
  // The last press began on a drop.
  bool itemCatchMode = false;
  bool zoomFlag = false;
  std::array<Vec2, 2> previousTouches_{};
};
