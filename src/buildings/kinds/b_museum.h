// The museum on its fixed site in the main camp. It serves no guests; a tap opens its panel.
#pragma once

#include "buildings/building_object.h"

class B_Museum final : public BuildingObject {
 public:
  static inline Ref<B_Museum> uniqueInstance;

  void OnCreate() override;
  void LetsBuild() override;
  bool ShowInterface() override;
};
