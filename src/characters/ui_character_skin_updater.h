// Shows the chief cat's look on the top bar, for as long as the heads-up display lives. The template "UI/ChiefPortrait"
// is one, ready made: a bust that fits a ring 100 units across.
#pragma once

#include "platform/scene/scene_component.h"

class Image;

class UICharacterSkinUpdater final : public SceneComponent {
 public:
  void UpdateSkin();

  Ref<SceneObject> Anchor;
  Ref<Image> Head;
  Ref<Image> Body;
  Ref<Image> LeftArm;
  Ref<Image> RightArm;
};
