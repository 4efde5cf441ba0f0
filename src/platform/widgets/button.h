// Controls that are tapped. Their object, or one below it, needs a renderer that blocks the pointer.
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/render/draw_modifiers.h"
#include "platform/scene/scene_object.h"

class Button : public DrawModifier, public ClickHandler {
 public:
  explicit Button(ActionCallback handler = nullptr) : onClick(std::move(handler)) {}

  void Modify(DrawContext& context) const override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnPointerClick(const PointerEvent&) override;

  ActionCallback onClick;
  // When false it is dimmed and does nothing.
  bool interactable = true;
  // Off for something as large as a page.
  bool sinksWhenPressed = true;

 private:
  bool pressed_ = false;
};

// A switch that shows one of two objects.
class Toggle final : public Button {
 public:
  Toggle() : Button([this] { Flip(); }) {}

  bool IsOn() const { return on_; }
  // Does not call onChanged; only the player's tap does.
  void SetOn(bool on);

  std::function<void(bool)> onChanged;
  Ref<SceneObject> shownWhenOn;
  Ref<SceneObject> shownWhenOff;

 private:
  void Flip();

  bool on_ = false;
};
