// Remembers the reputation that the main camp's workers add, so that the side camps count it too. The first one
// outlives every scene and removes any later copy.
#pragma once

#include "platform/scene/scene_component.h"

class GlobalObject final : public SceneComponent {
 public:
  static inline Ref<GlobalObject> Instance;

  void OnCreate() override;
  void SetWorkerReputation();

  int mainWorkerReputation = 0;
};
