// What a routine can wait for. Each of these lasts at least until the next frame.
#pragma once

#include <functional>

#include "platform/routines/routine.h"
#include "platform/system/time.h"

class NextFrame final : public Wait {
 public:
  bool IsOver() override { return true; }
};

class NextFixedStep final : public Wait {
 public:
  bool IsOver() override { return true; }
  bool IsOnFixedStep() const override { return true; }
};

template <double (*Clock)()>
class WaitOnClock final : public Wait {
 public:
  explicit WaitOnClock(double seconds) : due_(Clock() + seconds - Time::kTolerance) {}
  bool IsOver() override { return Clock() >= due_; }

 private:
  double due_;
};

// Frame time, which stands still while the game is frozen, and real time, which does not.
using Seconds = WaitOnClock<Time::Now>;
using RealSeconds = WaitOnClock<Time::RealNow>;

class Until final : public Wait {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool IsOver() override { return condition_(); }

 private:
  std::function<bool()> condition_;
};
