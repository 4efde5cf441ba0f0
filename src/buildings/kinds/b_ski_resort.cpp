/*
 * Gives each guest a ski and walks it to the lodge, where the ski takes over. ActionGuest reserves
 * the ski and starts ActionAnimation, which ends in Ride or gives the reservation back.
 * SetValueWithLevel decides how many skis are in use, and GetEmptySki goes by that number.
 */
#include "buildings/kinds/b_ski_resort.h"

#include "buildings/kinds/ski.h"
#include "characters/guest.h"
#include "core/numeric_db.h"
#include "platform/system/random.h"

namespace {
constexpr int kFirstTube = 4;
}

void B_SkiResort::OnCreate() {
  uniqueInstance = this;
  ServiceBuilding::OnCreate();
  // Has to be set before SetValueWithLevel, which copies it into capacity from level 2 on.
  capacityMax = static_cast<int>(skis.size());
  serviceGuest.resize(capacityMax);
  maxEarnCount = 10;
  SetValueWithLevel();
}

void B_SkiResort::SetValueWithLevel() {
  PurchasedKind::SetValueWithLevel();
  const bool hasTubes = level >= 2;
  rideObj->SetActive(hasTubes);
  capacity = hasTubes ? capacityMax : kFirstTube;
}

Ski* B_SkiResort::GetEmptySki() const {
  if (capacity == capacityMax && Random::Range(0, 6) < 2) {
    const int first = Random::Value() < 0.5f ? 0 : 1;
    // A first of 1 gives the order 1, 0, so ski 5 is tried before ski 4. If both are out, the
    // search goes on below.
    for (const int tube : {first, 1 - first}) {
      if (skis[kFirstTube + tube]->IsEmpty()) return skis[kFirstTube + tube];
    }
  }
  for (int i = 0; i < capacity - 1; ++i) {
    if (skis[i]->IsEmpty()) return skis[i];
  }
  return nullptr;
}

void B_SkiResort::ActionGuest(Guest* guest) {
  Ski* ski = GetEmptySki();
  if (!ski) {
    ExitGuest(guest);
    return;
  }
  // The walk takes time, so the ski is spoken for before it starts.
  ski->Reserve();
  guest->serviceWaiting = true;
  StartRoutine(ActionAnimation(guest, ski));
}

Routine B_SkiResort::ActionAnimation(Ref<Guest> guest, Ref<Ski> ski) {
  const bool arrived = co_await guest->StartRoutine(guest->MoveTo(ServiceBuilding::GetEnterPosition(), MoveType::Walk));
  // The guest may be gone by the time the walk ends, hence the second test.
  if (arrived && guest) {
    ski->Ride(guest);
  } else {
    ski->Release();
  }
}

void B_SkiResort::ExitGuest(Guest* guest) {
  if (const int slot = GetGuestServiceIndex(guest); slot >= 0) serviceGuest[slot] = nullptr;
  guest->EndRide();
  Charge(guest->incomeRate);
}

LevelUpOffer B_SkiResort::LevelUpPrice() const { return {NumericDB::GetCost_Viking(level), ConeType::kDia}; }

GuestFee B_SkiResort::Fee() const {
  return {.perLevel = 15, .base = 20, .percentage = spcPercentage, .prize = ConeType::kDia};
}
