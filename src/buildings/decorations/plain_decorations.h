// Lights and statues: decorations that stay until they are demolished, with a menu to move and demolish them.
#pragma once

#include "buildings/building_object.h"

class PlainDecoration : public BuildingObject {
 public:
  bool ShowInterface() override;
  void HideInterface() override;
};

class B_Light final : public PlainDecoration {
 public:
  std::string GetSaveString() const override { return DecorationSaveString(static_cast<int>(lightType)); }

  LightType lightType = LightType::White;
};

class B_Statue final : public PlainDecoration {
 public:
  std::string GetSaveString() const override { return DecorationSaveString(static_cast<int>(statueType)); }

  StatueType statueType = StatueType::NyanCat;
};
