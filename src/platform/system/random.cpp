/*
 * Produces repeatable numbers from a 64-bit counter whose value is scrambled on each draw. Two
 * separate streams serve the rules and the cosmetic effects, and Seed restarts both. Before that
 * they run from seed 0.
 */
#include "platform/system/random.h"

namespace {
RandomStream g_rules;
RandomStream g_cosmetic;
}  // namespace

// The standard library's distributions differ between implementations, so the stream is a plain mixed counter.
std::uint64_t RandomStream::Next() {
  // The step is odd, so the counter passes through all 64-bit values before it repeats.
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, because a span such as -2000000000 to 2000000000 overflows an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Value() {
  constexpr int kBits = 24;
  // A float holds 24 bits exactly, so the largest draw, 16777215, divides to exactly 1.
  return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
}

namespace Random {

void Seed(std::uint64_t seed) {
  g_rules = RandomStream(seed);
  g_cosmetic = RandomStream(~seed);
}
int Range(int low, int high) { return g_rules.Range(low, high); }
float Range(float low, float high) { return g_rules.Range(low, high); }
float Value() { return g_rules.Value(); }
RandomStream& Cosmetic() { return g_cosmetic; }

}  // namespace Random
