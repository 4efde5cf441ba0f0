/*
 * Holds the clock's state and moves it one frame for each call of Advance.
 */
#include "platform/system/time.h"

namespace Time {
namespace {
struct Clock {
  float scale = 1;
  float delta = kRealDelta;
  double now = 0;
  std::uint64_t frames = 0;
} g_clock;
}  // namespace

float Delta() { return g_clock.delta; }
double Now() { return g_clock.now; }
// Divided from the frame count, not summed, so rounding errors do not build up.
double RealNow() { return static_cast<double>(g_clock.frames) / kFramesPerSecond; }
std::uint64_t FrameCount() { return g_clock.frames; }
void SetScale(float scale) { g_clock.scale = scale; }
float Scale() { return g_clock.scale; }
void Reset() { g_clock = {}; }

void Advance() {
  ++g_clock.frames;
  g_clock.delta = kRealDelta * g_clock.scale;
  // Worked out in double; adding the float delta would pile up its rounding error.
  g_clock.now += static_cast<double>(g_clock.scale) / kFramesPerSecond;
}

}  // namespace Time
