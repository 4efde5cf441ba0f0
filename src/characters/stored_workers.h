// Workers made from the save, whatever state it is in.
#pragma once

#include <array>
#include <optional>

#include "core/player_data.h"

class Worker;

namespace StoredWorkers {

// How many the main camp has: from one to a full roster.
int Count();
// The worker who was chosen for the trip, or the chief when the save names nobody, with its offline energy.
Worker& LoadTraveller(int secondsAway);
// The main-camp slot of that worker. It is not read from the save again: the next trip's cat is chosen while this one
// still works and saves.
int TripSlot();
// A new object that is on no roster, with the energy of that many seconds away. A record that is missing or damaged
// gives a fresh worker.
Worker& Load(int slot, int secondsAway = 0);

// The cats that stay at home while one travels were away for the whole trip, however it went, until the main camp
// loads them again. A second side camp on the same trip keeps the moment they were left; the cat that travelled to the
// last one is at home from now on, since another may take over the trip.
void LeaveHome();
struct TripEnd {
  // By slot, what each cat that did not travel last spent at home.
  std::array<int, PlayerData::kMaxWorkers> homeSeconds;
  int travellerSlot;
};
// As the main camp loads: the trip that is under way now ends.
std::optional<TripEnd> EndTrip();

}  // namespace StoredWorkers
