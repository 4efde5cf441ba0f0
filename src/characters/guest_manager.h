// Brings guests into the camp, relays the clock's calls to them and sends them away. One for each game scene; guests
// are never saved, so every scene starts with none.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scene_component.h"

class AccommodationBuilding;
class Family;
class Guest;

class GuestManager final : public SceneComponent {
 public:
  static inline Ref<GuestManager> instance;

  void OnCreate() override;

  void TryEnterGuest();
  std::shared_ptr<Family> MakeFamily(int amount, int lookId);

  void MorningCall();
  void EveningCall();
  void NightCall();

  void ExitFamilyWithDelay(std::shared_ptr<Family> family);
  void AllDeregisterGuests();
  void OnExitMiniCamp();

  std::vector<Ref<Guest>> guestList;
  std::vector<std::shared_ptr<Family>> familyList;
  // The side camps' cap on single guests, and their head count.
  int maxGuestCount = 0;
  int totalGuestCount = 0;

 private:
  // A family for the lodging, or a single guest when there is none.
  void Welcome(AccommodationBuilding* home);
  void ForgetDeparted();
  Routine ExitFamilyRoutine(std::shared_ptr<Family> family, float delay);

  // The lodgings of the families that have left; they turn dirty together.
  std::vector<Ref<AccommodationBuilding>> homeList;
};
