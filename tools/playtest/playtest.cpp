/*
 * Starts, steps and stops the engine within the calling process, and turns waits and gestures into
 * counted frames. They run through Step, which advances one frame at a time, ends the game once it
 * is quitting, and throws if an error was logged. State outlasts a launch: Set gathers values that
 * PrepareLaunch writes to the save, and Kill stores the game's time in `options.clock`, where the
 * next launch picks it up.
 */
#include "playtest/playtest.h"

#include "app/launch.h"
#include "platform/backend/window.h"
#include "platform/input/input.h"
#include "platform/system/assets.h"
#include "platform/system/log.h"
#include "platform/system/screen.h"
#include "platform/system/time.h"

namespace {
constexpr int kGestureFrames = 30;
constexpr std::size_t kWarningsKept = 1000;

// Frame 15 gives 0.5 and frame 30 exactly 1, so a gesture's last move lands on its end point.
float GestureProgress(int frame) { return static_cast<float>(frame) / kGestureFrames; }
}  // namespace

// The graphics drivers keep what they allocate until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:<unknown module>\nleak:libEGL\nleak:_dri.so\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
  return "print_suppressions=0";
}

Playtest::Playtest(PlaytestOptions settings) : options(std::move(settings)) {
  // A filled `folder_` also marks the save as temporary: the destructor then drops unwritten
  // settings instead of saving them.
  if (options.launch.saveDir.empty()) options.launch.saveDir = folder_.emplace().Path();
  // The sink holds `this`, so the object must stay in place until the destructor removes the sink.
  Log::SetSink([this](Log::Level level, const std::string& line) {
    if (level == Log::Level::Error) errors.push_back(line);
    if (level == Log::Level::Warning && warnings.size() < kWarningsKept) warnings.push_back(line);
    if (options.verbose) Log::Print(level, line);
  });
}

Playtest::~Playtest() {
  // The game ends first, while the store is still open and the sink still collects what it logs.
  Kill();
  if (!folder_ && !unwritten_.empty()) WriteSettings();
  PrefsStore::Close();
  Assets::ClearOverrides();
  Log::SetSink(nullptr);
}

void Playtest::Set(const std::string& key, const PrefValue& value) {
  if (IsRunning()) throw PlayFailure("expected set before start, found the game running");
  // Values wait in memory until a launch, a Get or the destructor writes them; a second Set of a
  // key replaces the first.
  unwritten_[key] = value;
}

void Playtest::WriteSettings() {
  PrefsStore::Open(options.launch.saveDir);
  // The exchange empties `unwritten_`, so a later launch does not write old values over what the
  // game has saved since. The store stays open afterwards, and closing it is up to the caller.
  for (const auto& [key, value] : std::exchange(unwritten_, {})) {
    const int* number = std::get_if<int>(&value);
    number ? PrefsStore::SetInt(key, *number) : PrefsStore::SetString(key, std::get<std::string>(value));
  }
  PrefsStore::Commit();
}

std::optional<PrefValue> Playtest::Get(const std::string& key) {
  // With no game running, this opens the store and writes pending values, so a Get sees an earlier
  // Set. The result is copied out before the store closes again.
  if (!IsRunning()) WriteSettings();
  const auto found = PrefsStore::All().find(key);
  std::optional<PrefValue> value;
  if (found != PrefsStore::All().end()) value = found->second;
  if (!IsRunning()) PrefsStore::Close();
  return value;
}

void Playtest::PrepareLaunch() {
  if (IsRunning()) throw PlayFailure("expected one start, found the game already running");
  if (!unwritten_.empty()) WriteSettings();
  Time::Reset();
  WallClock::Script(options.clock);
}

void Playtest::Start() {
  PrepareLaunch();
  engine_ = LaunchGame(options.launch);
  Step();
}

void Playtest::StartEmpty() {
  PrepareLaunch();
  engine_ = std::make_unique<Engine>(options.launch);
}

void Playtest::Quit() {
  GetEngine().Quit();
  Kill();
}

void Playtest::Kill() {
  // The time is read only if a game was running; otherwise the clock keeps what Pause may have
  // added to it.
  if (IsRunning()) options.clock = DateTime::Now();
  engine_.reset();
}

Engine& Playtest::GetEngine() {
  if (!IsRunning()) throw PlayFailure("expected a running game, found none");
  return *engine_;
}

void Playtest::ThrowIfErrorLogged() {
  // Takes out all the errors but reports the first, so the next frame does not fail again over the
  // same ones. With `failOnError` off they stay in the list.
  if (failOnError && !errors.empty())
    throw PlayFailure("expected no error, found: " + std::exchange(errors, {}).front());
}

void Playtest::Advance(const std::function<void()>& advance) {
  // Comparing counts means several commits in one advance lead to a single callback.
  const std::uint64_t commits = PrefsStore::CommitCount();
  advance();
  if (afterCommit && PrefsStore::CommitCount() != commits) afterCommit();
}

void Playtest::Step(int frames) {
  // Called for its check alone: stepping without a game throws. The loop tests again because a
  // frame may end the game, and the frames left over are then skipped.
  GetEngine();
  for (int i = 0; i < frames && IsRunning(); ++i) {
    Advance([this] { engine_->Step(); });
    if (Application::IsQuitting()) Quit();
    ThrowIfErrorLogged();
  }
}

void Playtest::Wait(double seconds) {
  if (IsRunning()) Step(static_cast<int>(std::lround(seconds * Time::kFramesPerSecond)));
}

void Playtest::Pause(double seconds) {
  if (!IsRunning()) {
    // Rounds to whole seconds: 0.4 adds nothing, 1.5 adds 2.
    options.clock = options.clock.AddSeconds(std::llround(seconds));
    return;
  }
  Advance([this] { engine_->SetInBackground(true); });
  // The clock jumps between the two switches, so the game finds the time already passed when it
  // returns. No frame runs in between.
  WallClock::Script(DateTime::Now().AddSeconds(std::llround(seconds)));
  Advance([this] { engine_->SetInBackground(false); });
  Step();
}

void Playtest::Tap(Vec2 point) {
  Input::FeedPress(0, point);
  // A frame between press and release lets the game see the finger down.
  Step();
  Input::FeedRelease(0, point);
  Step(2);
}

void Playtest::Drag(Vec2 from, Vec2 to) {
  Input::FeedPress(0, from);
  for (int frame = 1; frame <= kGestureFrames; ++frame) {
    // Stepping before each move gives the press a frame of its own, and the Step after the loop
    // does the same for the last move. A drag from x 0 to 300 moves 10 pixels a frame.
    Step();
    Input::FeedMove(0, Lerp(from, to, GestureProgress(frame)));
  }
  Step();
  Input::FeedRelease(0, to);
  Step();
}

void Playtest::Pinch(float fromDistance, float toDistance) {
  const auto feedBoth = [](void (*feed)(std::int64_t, Vec2), float distance) {
    // The distance is the gap between the fingers, half on either side of the screen's centre: 200
    // puts them 100 pixels left and right of it.
    feed(1, Screen::Size() / 2.0f + Vec2(distance / 2, 0));
    feed(0, Screen::Size() / 2.0f - Vec2(distance / 2, 0));
  };
  feedBoth(Input::FeedPress, fromDistance);
  for (int frame = 1; frame <= kGestureFrames; ++frame) {
    Step();
    feedBoth(Input::FeedMove, Lerp(fromDistance, toDistance, GestureProgress(frame)));
  }
  Step();
  feedBoth(Input::FeedRelease, toDistance);
  Step();
}

void Playtest::Back() {
  Input::FeedKey(Key::Back, true);
  Input::FeedKey(Key::Back, false);
  Step(2);
}

Graphics& Playtest::GetGraphics() {
  // A changed screen size replaces the window, so a Graphics reference from an earlier call must
  // not be kept across one.
  if (window_ && Vec2(window_->GetGraphics().OutputSize()) != Screen::Size()) window_.reset();
  if (!window_) window_ = std::make_unique<Window>(Window::Kind::Offscreen, "playtest", Vec2Int(Screen::Size()));
  return window_->GetGraphics();
}

void Playtest::Shot(const std::string& file) {
  GetEngine().Draw(GetGraphics(), GetEngine().BuildDrawList());
  if (!GetGraphics().SavePng(file))
    throw PlayFailure("expected to write " + file + ", found that it cannot be written");
}
