// Workers made from the save, whatever state it is in.
#pragma once

class Worker;

namespace StoredWorkers {

// How many the main camp has: from one to a full roster.
int Count();
// The main-camp slot of the worker who is on a trip.
int TripSlot();
// A new object that is on no roster. A record that is missing or damaged gives a fresh worker.
Worker& Load(int slot);

}  // namespace StoredWorkers
