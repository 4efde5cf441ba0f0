// Workers made from the save, whatever state it is in.
#pragma once

#include <array>
#include <optional>

#include "core/player_data.h"

class Worker;

namespace StoredWorkers {

// How many the main camp has: from one to a full roster.
int Count();
// The worker who has the trip, or the chief when the save names nobody, with its offline energy. The first side camp of
// a trip puts the others away at home.
Worker& LoadTraveller(int secondsAway);
// The main-camp slot of that worker, whose record the traveller on this side camp's roster saves. It is not read from
// the save again: the next trip's cat is chosen while this one still works and saves.
int TripSlot();
// The cat chosen for the trip. On a side camp it takes the trip over from the one here at once: that one is at home
// from now on, and the newcomer has rested for its time at home. All of it is in the save of this frame, so that a game
// that ends before the next camp stands leaves the save as that camp's start would.
void HandOverTrip(int slot);
// Whether the traveller on this side camp's roster, or the main camp's roster, still has the trip. Once it is handed
// over, the time away belongs to the next traveller.
bool RosterHasTheTrip();
// Gives the one who has the trip, and is not on this roster yet, the energy of that many seconds away.
void RestTraveller(int secondsAway);
// A new object that is on no roster, with the energy of that many seconds away. A record that is missing or damaged
// gives a fresh worker.
Worker& Load(int slot, int secondsAway = 0);
// Writes the record and the looks to that main-camp slot; the chief's slot takes no other cat.
void Store(int slot, const Worker& worker);

// The cats that stay at home while one travels were away for the whole trip, however it went, until the main camp
// loads them again; a cat that hands the trip over is at home from then on.
struct TripEnd {
  // By slot, what each cat that did not travel last spent at home.
  std::array<int, PlayerData::kMaxWorkers> homeSeconds;
  int travellerSlot;
};
// As the main camp loads: the trip that is under way now ends.
std::optional<TripEnd> EndTrip();

}  // namespace StoredWorkers
