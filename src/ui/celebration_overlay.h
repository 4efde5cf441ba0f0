// The base of the overlays that celebrate something: they pop in over turning rays, and a tap closes them after two
// seconds. Each is part of the heads-up display and waits there, hidden, for the next occasion.
#pragma once

#include "platform/scene/scene_object.h"

class Image;

class CelebrationOverlay : public SceneComponent {
 public:
  void OnClickBg();

  Ref<SceneObject> frame;
  Ref<SceneObject> bgEffect;
  Ref<Image> bgBlack;
  // Takes every touch while the overlay is shown.
  Ref<SceneObject> blocker;
  bool canExit = false;

 protected:
  // For a subclass's Show, once it has filled in its own widgets.
  void PopIn();

 private:
  Routine ShowRoutine();

  RoutineHandle showRoutine_;
};
