/*
 * Runs coroutines in steps, resuming a task once its current wait is over. Start and Restart run
 * the first step at once; later steps come from ResumeAfterFixedStep or ResumeAfterFrame,
 * depending on the wait. While a step runs, `g_executing` names its task, and the awaiters record
 * there the innermost coroutine and what it waits for. Ended tasks stay listed until
 * ResumeAfterFrame or Clear destroys their frames.
 */
#include "platform/routines/routine.h"

#include <vector>

#include "platform/scene/ref.h"
#include "platform/system/time.h"

// One started routine with the chain of steps that it is waiting in.
struct RoutineTask {
  RoutineTask(const Tracked& host, Routine routine)
      : owner(host.TrackingId()), root(std::move(routine)), innermost(root.frame_) {}

  bool IsRunning() const { return !finished && !stopped && owner.IsAlive(); }

  Tracked::Id owner;
  Routine root;
  std::coroutine_handle<> innermost;
  Wait* wait = nullptr;
  std::uint64_t waitingSince = 0;
  bool onFixedStep = false;
  bool stopped = false;
  bool finished = false;
};

namespace {
std::vector<std::shared_ptr<RoutineTask>> g_tasks;
RoutineTask* g_executing = nullptr;

void Resume(RoutineTask& task) {
  struct Scope {
    RoutineTask* outer;
    // A step may start another routine, whose first step runs inside it, so the outer task has to
    // be put back afterwards.
    ~Scope() { g_executing = outer; }
  } scope{std::exchange(g_executing, &task)};
  task.wait = nullptr;
  task.innermost.resume();
}

void ResumeWaiting(bool onFixedStep) {
  const std::uint64_t frame = Time::FrameCount();
  // A step may add tasks and so reallocate the list, hence the index. The count is taken
  // beforehand, as new tasks have already run their first step.
  for (std::size_t i = 0, count = g_tasks.size(); i < count; ++i) {
    RoutineTask& task = *g_tasks[i];
    if (task.onFixedStep != onFixedStep || !task.IsRunning()) continue;
    if ((onFixedStep || task.waitingSince != frame) && task.wait->IsOver()) Resume(task);
  }
}

std::coroutine_handle<> UnlessStopped(std::coroutine_handle<> next) {
  // Handing over to the no-op coroutine returns control to Resume, so a stopped routine goes no
  // further, nor does one with no caller.
  return next && !g_executing->stopped ? next : std::noop_coroutine();
}
}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) {
  g_executing->innermost = routine;
  g_executing->wait = this;
  g_executing->waitingSince = Time::FrameCount();
  g_executing->onFixedStep = IsOnFixedStep();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
  frame_.promise().caller = caller;
  return UnlessStopped(frame_);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
  const std::coroutine_handle<> caller = finished.promise().caller;
  if (!caller) g_executing->finished = true;
  return UnlessStopped(caller);
}

bool RoutineHandle::End::IsOver() { return !task_ || !task_->IsRunning(); }
// A routine that ended earlier is passed without suspending, unless the one waiting has itself
// been stopped: it must suspend here to end.
bool RoutineHandle::End::await_ready() { return IsOver() && !g_executing->stopped; }
bool RoutineHandle::End::await_resume() const { return task_ && task_->finished && !task_->stopped; }

bool RoutineHandle::IsRunning() const { return task_ && task_->IsRunning(); }

void RoutineHandle::Stop() const {
  if (IsRunning()) task_->stopped = true;
}

void RoutineHandle::Restart(const Tracked& owner, Routine routine) {
  Stop();
  task_ = g_tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine)));
  // The list shares ownership of the task, so it outlives this step even if the step replaces
  // `task_`.
  Resume(*task_);
}

namespace Routines {

RoutineHandle Start(const Tracked& owner, Routine routine) {
  RoutineHandle handle;
  handle.Restart(owner, std::move(routine));
  return handle;
}

void StopAll(const Tracked& owner) {
  for (const auto& task : g_tasks) {
    if (task->owner == owner.TrackingId() && task->IsRunning()) task->stopped = true;
  }
}

void ResumeAfterFixedStep() { ResumeWaiting(true); }

void ResumeAfterFrame() {
  ResumeWaiting(false);
  // Frames are freed only here, where none of them can be executing.
  std::erase_if(g_tasks, [](const std::shared_ptr<RoutineTask>& task) {
    if (task->IsRunning()) return false;
    // Handles may keep the task itself alive, so the frame is destroyed explicitly, and with it
    // the frames of the steps it was awaiting.
    task->root = {};
    return true;
  });
}

void Clear() {
  for (const auto& task : std::exchange(g_tasks, {})) {
    task->stopped = true;
    task->root = {};
  }
}

}  // namespace Routines
