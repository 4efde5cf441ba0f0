// A speech bubble over a character. It shows an icon, then a page for each tap, and destroys itself after the last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/pointer_handlers.h"
#include "platform/scene/scene_object.h"
#include "ui/bubble_event.h"

class Text;

class UI_TextBubble final : public SceneComponent, public ClickHandler {
 public:
  static constexpr float kPageScale = 1.5f;

  // The pages are separated by "$". `onEnd` runs as the bubble starts to close, and may be null.
  void Init(std::string_view msg, BubbleEvent onEnd);
  // Untouched, it closes after that long; once tapped, it turns its own pages at that pace.
  void SetTimeOut(float timer);
  void ForceDestroy();
  void OnPointerClick(const PointerEvent&) override { Tap(); }

  Ref<SceneObject> icon;
  Ref<SceneObject> page;
  Ref<Text> text;

 private:
  void Tap();
  void Close();
  Routine TimeOutRoutine();

  std::vector<std::string> eventMessage;
  std::size_t currentMessage = 0;
  bool interactable = true;
  BubbleEvent endEvent;
  RoutineHandle timeOutRoutine;
  bool hasTimeOut = false;
  float timeOutValue = 0;
  float currentScale = 1;
  bool closing_ = false;
};
