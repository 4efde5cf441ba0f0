// A family tent of the main camp, and the base of the other lodgings whose guests sit in front of them. It is open
// while a family stays, and shut at night, when they sleep inside.
#pragma once

#include <vector>

#include "buildings/accommodation_building.h"
#include "buildings/kinds/paying_kind.h"

class B_Tent : public PayingKind<AccommodationBuilding> {
 public:
  void OnCreate() override;
  std::string GetSaveString() const override { return SaveStringWith(tentClass, tentColor); }
  void RegisterGuests(Family* family) override;
  void DeregisterGuests() override;
  void DeregisterGuestsWithoutClean(Guest* guest) override;
  void EnterGuest(Guest* guest) override;
  void ExitGuest(Guest* guest) override;
  LevelUpOffer LevelUpPrice() const override;
  GuestFee Fee() const override;

  virtual void Open() { SetClosed(false); }
  virtual void Close() { SetClosed(true); }
  void OpenIfGuestRegistered();

  TentClass tentClass = TentClass::Normal;
  TentColor tentColor = TentColor::Normal;
  // The shut flaps, which lie over the open tent.
  Ref<SceneObject> closeRenderer;
  // Shown while someone sleeps behind them.
  Ref<SceneObject> sleepEffect;
  // Even seats face right. A guest who finds none free goes indoors.
  std::vector<Ref<SceneObject>> seatPos;
  int currentGuestInside = 0;

 private:
  void SetClosed(bool closed);
  void ShowSitters();

  // By seat.
  std::vector<Ref<Guest>> sitters_;
  bool closed_ = false;
};
