// The pop-up that cheers a worker's new level. It stays in the heads-up display, folded away between showings. The
// template "UI/WorkerLevelUp" is one, ready to be made under a canvas.
#pragma once

#include "platform/scene/scene_component.h"

class Image;
class Text;
class Worker;

class UI_WorkerLevelUp final : public SceneComponent {
 public:
  void Show(const Worker* worker);
  void OnClickBg();

  Ref<SceneObject> frame;
  Ref<SceneObject> bgEffect;
  Ref<Image> bgBlack;
  Ref<Image> workerHead;
  Ref<SceneObject> blocker;
  Ref<Text> txt_Title;
  Ref<Text> txt_Level;
  bool canExit = false;

 private:
  void StopTweens();
  Routine ShowRoutine();

  RoutineHandle showing_;
};
