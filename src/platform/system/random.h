// Random numbers. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  // From low up to but not including high; low when the range is empty.
  int Range(int low, int high);
  // Both bounds included.
  float Range(float low, float high) { return low + (high - low) * Value(); }
  // From 0 to 1, both included.
  float Value();

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

// The stream that the game's rules draw from.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int low, int high);
float Range(float low, float high);
float Value();

// For what is only seen or heard, so that a new sparkle never changes the outcome of a seeded game.
RandomStream& Cosmetic();

}  // namespace Random
