// Starts the social network's service and tells it whenever a camp opens. The first one created lives for the whole
// process.
#pragma once

#include "platform/scene/scene_component.h"

class SocialManager final : public SceneComponent {
 public:
  static inline Ref<SocialManager> instance;

  void OnCreate() override;
  static void InitCallback();
  // The game is frozen while the service covers it.
  static void OnHideGame(bool isGameShown);
};

// The game sells nothing for money, so this has nothing to do.
class IAPManager final : public SceneComponent {};
