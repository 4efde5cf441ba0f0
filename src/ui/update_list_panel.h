// The what's-new list. It is part of every camp scene and removes itself at once unless this version's list is still
// unread; a new player never sees it.
#pragma once

#include "platform/scene/scene_object.h"

class Image;
class Toggle;

class UpdateListPanel final : public SceneComponent {
 public:
  static constexpr Vec2 kViewportSize{600, 370};

  void OnBegin() override;
  void OnClickOkay();
  void DestroySelf();

  Ref<Toggle> dontRepeat;
  Ref<SceneObject> frame;
  Ref<Image> bgBlack;
  Ref<SceneObject> blocker;
};
