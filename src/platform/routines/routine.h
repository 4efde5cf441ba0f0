// Cooperative routines: C++20 coroutines that a component starts and the frame loop resumes.
//
//   co_await Seconds(1);                        a wait (waits.h)
//   co_await WalkRoutine(goal);                 a step of this routine: stopping the one stops the other
//   co_await other->StartRoutine(...);          a routine of its own, perhaps on another component
//
// A routine may be stopped from anywhere, also from inside itself, and then ends at its next wait. Its parameters are
// values, it is never a capturing lambda, and what it keeps across a wait is a Ref. `this` is safe only in a routine
// that runs on `this`, or on something that cannot outlive it.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

class Tracked;
struct RoutineTask;

// Something a routine waits for. It is asked once a frame, from the frame after the one in which the wait began.
class Wait {
 public:
  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  // A wait for the fixed step is asked at each of those instead.
  virtual bool IsOnFixedStep() const { return false; }

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const {}
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> caller;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const { throw; }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
  void await_resume() const {}

 private:
  friend struct RoutineTask;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// A started routine. An empty handle, or one whose routine has ended, may be stopped and waited for all the same.
class RoutineHandle {
 public:
  // Gives true when the routine ran to its end, false when it was stopped or lost its owner.
  class End final : public Wait {
   public:
    explicit End(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}
    bool IsOver() override;
    bool await_ready();
    bool await_resume() const;

   private:
    std::shared_ptr<RoutineTask> task_;
  };

  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;
  End operator co_await() const { return End(task_); }

  // Stops the routine held and starts the new one on `owner`. Unlike Stop followed by an assignment, the handle already
  // names the new routine during its first step, so that step may stop or replace it in turn.
  void Restart(const Tracked& owner, Routine routine);

 private:
  std::shared_ptr<RoutineTask> task_;
};

namespace Routines {

RoutineHandle Start(const Tracked& owner, Routine routine);
void StopAll(const Tracked& owner);

// For the engine.
void ResumeAfterFixedStep();
void ResumeAfterFrame();
void Clear();

}  // namespace Routines
