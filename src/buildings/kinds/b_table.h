// A table for two who sit facing each other: those of the cave, and the playground's parasol.
#pragma once

#include "buildings/kinds/service_kind.h"

class B_Table final : public ServiceKind {
 public:
  static constexpr int spcPercentage = 4;

  void OnCreate() override;
  std::string GetSaveString() const override { return SaveStringWith(tableWorld, tableClass); }
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  TableWorld tableWorld = TableWorld::Cave;
  TableClass tableClass = TableClass::CaveTable1;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
