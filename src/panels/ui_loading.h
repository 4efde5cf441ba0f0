// The screen shown on the way to another camp. It cannot be closed, and ends with the scene it replaces.
#pragma once

#include <string>

#include "platform/scene/scene_component.h"

class CharacterRenderer;

class UI_Loading final : public SceneComponent {
 public:
  void OnBegin() override;

  Ref<CharacterRenderer> character;

 private:
  Routine LoadScene(std::string sceneName);

  // The eased progress. Nothing shows it; it paces the switch.
  float fillAmount = 0;
};
