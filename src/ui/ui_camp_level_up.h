// The overlay that cheers a new camp level and lists what it brings.
#pragma once

#include <string>

#include "ui/celebration_overlay.h"

class Text;

class UI_CampLevelUp final : public CelebrationOverlay {
 public:
  void Show(std::string levelUpExplain);

  Ref<Text> txt_Level;
  Ref<Text> txt_Explain;
};
