// The base of the service kinds: a guest takes the seat of its slot, or goes indoors where there are no seats, and pays
// at the door on leaving.
#pragma once

#include <vector>

#include "buildings/kinds/paying_kind.h"
#include "buildings/service_building.h"

class ServiceKind : public PayingKind<ServiceBuilding> {
 public:
  void ActionGuest(Guest* guest) override;
  void ExitGuest(Guest* guest) override;

  // By slot.
  std::vector<Ref<SceneObject>> seatPos;

 protected:
  void MakeSlots(int count) { MakeSlots(count, count); }
  void MakeSlots(int inUse, int atMost);
  // 0 for a guest who holds none.
  int SlotOf(const Guest* guest) const;
  // The guest has just taken the seat of that slot.
  virtual void PoseGuest(Guest& /*guest*/, int /*slot*/) {}
};
