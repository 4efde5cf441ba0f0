// A service that takes more guests as its level rises.
#pragma once

#include "buildings/kinds/service_kind.h"

class GrowingService : public ServiceKind {
 public:
  explicit GrowingService(int mostSlots) { MakeSlots(mostSlots); }

  void OnCreate() override;
  void OnLevelUp() override;
  void PlaceWithLoadString(const std::string& data) override;

  // Runs at creation, at each level-up and after a load.
  virtual void SetCapacity() = 0;
};
