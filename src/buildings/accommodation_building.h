// The base of every lodging. It takes one family at a time, holds their pay in a bubble, and must be cleaned after
// them. Neither its guests, its dirt nor its uncollected pay outlive the scene.
#pragma once

#include <memory>
#include <vector>

#include "buildings/building_object.h"
#include "core/cone_type.h"

class Family;
class Guest;
class UI_EventBubble;

using GuestList = std::vector<Ref<Guest>>;

class AccommodationBuilding : public BuildingObject {
 public:
  void Reinstall() override;
  void ShowEventBubble(bool isShow) override;
  void TryDemolish() override;

  // From here on it shares the family's list of members, and keeps the family alive for it.
  virtual void RegisterGuests(Family* family);
  // The family has gone and left it dirty.
  virtual void DeregisterGuests();
  virtual void DeregisterGuestsWithoutClean(Guest* guest);
  virtual void EnterGuest(Guest* guest);
  virtual void ExitGuest(Guest* guest);

  // Ready for a family.
  bool IsEmpty() const;
  bool HasGuests() const { return !refGuests->empty(); }
  int Capacity() const { return capacity; }
  int CleaningCost() const { return costEnergyToCleaning; }

  // Each call counts one guest's exit; from the `capacity`-th on, the amount waits in the bubble.
  void EarnMoney(int amount, bool isPineCone);
  void EarnMoney(int amount, int type);
  // The tap on the bubble. It pays in whichever cone is held, so both kinds of payment are collected alike.
  void GetMoney();
  void GetMoneyVer2() { GetMoney(); }

  void OnClickCleaning();
  void CleaningSuccess();
  void CancelDemolish() { tryDemolish = false; }

  int capacity = 1;
  bool isDirty = false;
  int costEnergyToCleaning = 1;
  std::shared_ptr<GuestList> refGuests = std::make_shared<GuestList>();
  // Where the money bubble appears, from the lodging's position.
  Vec3 bubbleOffset{0, 0, 0};

 private:
  bool CountExit();
  void Hold(int amount, int type);
  void MakeCleaningBubble();
  Routine AutoClean();

  bool tryDemolish = false;
  bool m_isCleaning = false;
  Ref<UI_EventBubble> refMoneyBubble;
  Ref<UI_EventBubble> cleaningBubble;
  int earnCount = 0;
  int currentStoredMoney = 0;
  int coneType = ConeType::kPine;
};
