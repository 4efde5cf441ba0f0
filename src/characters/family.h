// Guests of one look who share a lodging and leave together. The guest manager keeps it until it leaves.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/ref.h"

class AccommodationBuilding;
class Guest;

class Family : public std::enable_shared_from_this<Family> {
 public:
  void Init();
  void SetHome(Ref<AccommodationBuilding> lodging);
  void OnMorning();

  // None for a single side-camp guest.
  Ref<AccommodationBuilding> home;
  std::vector<Ref<Guest>> members;
  int accumulatedDay = 0;
};
