// A horizontal slider. Its object's rectangle is the track, along which the handle moves.
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/image.h"

class Slider final : public SceneComponent, public ClickHandler, public DragHandler {
 public:
  void OnCreate() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return value_; }
  float Min() const { return min_; }
  float Max() const { return max_; }
  // Both call onChanged when the value changes.
  void SetValue(float value);
  void SetRange(float min, float max);
  // A new range with the handle at its start. It does not call onChanged.
  void Reset(float min, float max);
  // Where on the track a value lies.
  Vec2 WorldPointOf(float value) const;

  bool wholeNumbers = true;
  bool interactable = true;
  std::function<void(float)> onChanged;
  Ref<SceneObject> handle;
  Ref<Image> fill;

 private:
  float ShareOf(float value) const { return max_ > min_ ? (value - min_) / (max_ - min_) : 0; }
  void Show();

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
};
