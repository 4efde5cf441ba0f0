// A one-line text box. A tap gives it the keyboard, and what an input method is composing shows in place.
#pragma once

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/text.h"

class InputField final : public SceneComponent, public ClickHandler {
 public:
  // The field that has the keyboard, if any.
  static InputField* Focused();

  void OnFrame() override;
  void OnDeactivate() override { Unfocus(); }
  void OnPointerClick(const PointerEvent&) override { Focus(); }
  void Focus();
  void Unfocus();

  std::string text;
  // In characters, not bytes; 0 for none.
  int characterLimit = 0;
  Ref<Text> label;
  // Shown while the field is empty and idle.
  Ref<SceneObject> placeholder;
  // A child of the label, which blinks after the last character.
  Ref<SceneObject> caret;

 private:
  void TakeKeys();
};
