// Workers made from the save, whatever state it is in.
#pragma once

class Worker;

namespace StoredWorkers {

// How many the main camp has: from one to a full roster.
int Count();
// The worker who was chosen for the trip, or the chief when the save names nobody.
Worker& LoadTraveller();
// The main-camp slot of that worker. It is not read from the save again: the next trip's cat is chosen while this one
// still works and saves.
int TripSlot();
// A new object that is on no roster. A record that is missing or damaged gives a fresh worker.
Worker& Load(int slot);

}  // namespace StoredWorkers
