// What the cafe and the library are: a house on a fixed site of the main camp that two to seven guests visit indoors.
#pragma once

#include "buildings/kinds/growing_service.h"

class IndoorSite : public GrowingService {
 public:
  IndoorSite() : GrowingService(7) {}

  void SetCapacity() override { capacity = level / 2 + 2; }
  std::string LevelUpExplainText() const override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

 private:
  bool IsOnFixedSite() const override { return true; }
};
