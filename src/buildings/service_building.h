// The base of every building that serves single guests in numbered slots and gathers their pay in one bubble. Neither
// its guests nor its uncollected pay outlive the scene.
#pragma once

#include <array>
#include <vector>

#include "buildings/building_object.h"
#include "core/cone_type.h"

class Guest;
class UI_EventBubble;

class ServiceBuilding : public BuildingObject {
 public:
  void Reinstall() override;
  void ShowEventBubble(bool isShow) override;
  void TryDemolish() override;

  virtual bool HaveEmptySlot() const;
  // The guest has arrived; the kinds seat, pose or hide it.
  virtual void ActionGuest(Guest* /*guest*/) {}
  // Frees the guest's slot and puts the guest at the door.
  virtual void ExitGuest(Guest* guest);

  // Built, and no slot holds a guest.
  bool IsEmpty() const;
  // Gives the guest the lowest free slot; false when there is none.
  bool RegisterGuest(Guest* guest);
  // The guest's slot, or -1.
  int GetGuestServiceIndex(const Guest* guest) const;

  void EarnMoney(int amount, bool isPineCone);
  void EarnMoney(int amount, int type);
  // The taps on a bubble of pine and gold cones, and on one of dia cones.
  void GetMoney();
  void GetMoneyVer2();

  void CancelDemolish() { tryDemolish = false; }

  // The slots in use, and those it has at its highest level.
  int capacity = 1;
  int capacityMax = 4;
  // Each kind makes it `capacityMax` long.
  std::vector<Ref<Guest>> serviceGuest;
  // The payments that one bubble gathers at most.
  int maxEarnCount = 5;
  float bubblePosY = 2;

 private:
  void ShowMoneyBubble(int type, ActionCallback onTap);

  bool tryDemolish = false;
  Ref<UI_EventBubble> refMoneyBubble;
  int earnCount = 0;
  // The cones held, by type.
  std::array<int, 3> stored_{};
  // That of the last payment by cone type.
  int coneType = ConeType::kPine;
};
