#include "platform/frame_loop.h"

#include <chrono>
#include <thread>

#include "platform/backend/window.h"
#include "platform/engine.h"
#include "platform/system/time.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr std::chrono::nanoseconds kStep(1'000'000'000 / Time::kFramesPerSecond);
// After a longer stall the game loses time rather than racing to make it up.
constexpr int kMostStepsPerDraw = 8;
// A display at about our own rate would otherwise alternate between no step and two.
constexpr std::chrono::milliseconds kSlack(2);
}  // namespace

void RunFrameLoop(Engine& engine, Window& window) {
  Clock::time_point due = Clock::now();
  while (!window.IsClosed() && !Application::IsQuitting()) {
    window.PumpEvents();
    engine.SetInBackground(window.IsInBackground());
    if (window.IsInBackground()) continue;

    const Clock::time_point now = Clock::now();
    if (now - due > kMostStepsPerDraw * kStep) due = now;
    do {
      engine.Step();
      due += kStep;
    } while (due + kSlack <= now && !Application::IsQuitting());

    engine.Draw(window.GetGraphics(), engine.BuildDrawList());
    window.GetGraphics().Present();
    std::this_thread::sleep_until(due - kSlack);
  }
  engine.Quit();
}
