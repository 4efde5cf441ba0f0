// What others need to know of workers without knowing the class.
#pragma once

enum class WorkerState { Idle, Work, Research, Explore };

enum class FarmingActionType { Seed, Water, Harvest };

// The lists that a worker's name comes from.
namespace NameType {
enum : int { kDefault, kRandom, kRare, kLucky };
}
