// A gauge over a worker or a building. It moves in whole seconds, then shrinks away and destroys itself.
#pragma once

#include "platform/scene/scene_object.h"
#include "platform/system/color.h"

class Image;

class UI_ActionInfo final : public SceneComponent {
 public:
  void WorkStart(float time, float startTime);
  void CounterStart(float time);
  void SetColor(Color color);

  Ref<Image> gauge;

 private:
  Routine TimerRoutine(float time, float startTime);
  Routine ReverseTimerRoutine(float time);
};
