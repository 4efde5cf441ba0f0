/*
 * Gives every tracked object a slot and that slot's current generation. The destructor raises the
 * generation, so ids still held elsewhere stop matching, even after the slot is reused.
 */
#include "platform/scene/ref.h"

#include <cstdlib>
#include <vector>

#include "platform/system/log.h"

namespace {
struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

// Never destroyed: static Refs may be read while the process ends.
Slots& AllSlots() {
  static Slots& slots = *new Slots;
  return slots;
}
}  // namespace

const std::uint32_t* Tracked::s_generations = nullptr;

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    // Generations start at 1 because 0 marks an empty Id. A push can move the array, so the
    // pointer that IsAlive reads is fetched again.
    slots.generations.push_back(1);
    s_generations = slots.generations.data();
  }
  id_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Tracked::~Tracked() {
  Slots& slots = AllSlots();
  ++slots.generations[id_.slot];
  slots.free.push_back(id_.slot);
}

void Tracked::AbortOnNullUse() {
  Log::Print(Log::Level::Error, "used a reference to an object that is gone");
  std::abort();
}
