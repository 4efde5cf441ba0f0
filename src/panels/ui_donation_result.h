// The overlay that celebrates a jewel claimed at the museum. It is made once with the HUD, from the template
// "UI/DonationResult", and shown in place.
#pragma once

#include "ui/celebration_overlay.h"

class Text;
struct JewelryInfo;

class UI_DonationResult final : public CelebrationOverlay {
 public:
  void Show(const JewelryInfo& info);

  Ref<Text> txt_Result;
  Ref<Image> jewelry;
};
