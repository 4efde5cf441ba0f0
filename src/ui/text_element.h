// One floating text with its icon. It rises, fades and destroys itself two seconds after it appears.
#pragma once

#include "platform/scene/scene_object.h"

class CanvasGroup;
class Image;
class SortingGroup;
class Text;

class TextElement final : public SceneComponent {
 public:
  void Emit(Vec3 worldPos, float timeDelay);
  // The same, drawn above the panels.
  void EmitOnOverlay(Vec3 worldPos, float timeDelay);

  Ref<SortingGroup> canvas;
  Ref<CanvasGroup> fader;
  Ref<Image> icon;
  Ref<Text> msg;

 private:
  Routine EmitRoutine(Vec3 destPos, float timeDelay);
};
