// A bed for one in the cave.
#pragma once

#include "buildings/kinds/service_kind.h"

// Its record is the common head followed by the numbers of bedWorld and bedClass, in that order,
// so reordering either enum changes what saved beds mean.
class B_Bed final : public ServiceKind {
 public:
  static constexpr int spcPercentage = 8;

  void OnCreate() override;
  std::string GetSaveString() const override { return SaveStringWith(bedWorld, bedClass); }
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  BedWorld bedWorld = BedWorld::Cave;
  BedClass bedClass = BedClass::CaveBed1;

 private:
  void PoseGuest(Guest& guest, int slot) override;
};
