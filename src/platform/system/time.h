// The frame clock. The game steps 60 times a second whatever the display does.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kRealDelta = 1.0f / kFramesPerSecond;
inline constexpr float kFixedDelta = 0.02f;
// A wait of whole frames must not run one frame over because of rounding.
inline constexpr double kTolerance = 1e-5;

// This frame's length, and the sum of all of them, under the global time scale.
float Delta();
double Now();
// The same sum with the time scale ignored.
double RealNow();
std::uint64_t FrameCount();

// 0 freezes the game. A change counts from the next frame.
void SetScale(float scale);
float Scale();

// For the engine.
void Reset();
void Advance();

}  // namespace Time
