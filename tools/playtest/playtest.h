// The real game with no display or sound card, driven frame by frame through the same input as a finger. It holds one
// save for its whole life, and may launch the game on it again and again.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/date_time.h"
#include "platform/system/files.h"

class Window;

// What was expected did not hold, or the game logged an error.
class PlayFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
  // Without a save folder, a fresh temporary one is used.
  LaunchOptions launch = {.seed = 1};
  DateTime clock = *DateTime::Parse("2030-01-01T12:00:00");
  bool verbose = false;
};

class Playtest {
 public:
  explicit Playtest(PlaytestOptions settings = {});
  ~Playtest();

  // Writes to the save while the game is not running.
  void Set(const std::string& key, const PrefValue& value);
  // The preferences as the running game has them, or else as they are on disk.
  std::optional<PrefValue> Get(const std::string& key);

  // Launches the game at the title, or with an empty scene for a test of the platform.
  void Start();
  void StartEmpty();
  void Quit();
  // Ends it as a killed process ends.
  void Kill();
  bool IsRunning() const { return engine_ != nullptr; }
  Engine& GetEngine();

  // Each of these throws PlayFailure if the game logs an error.
  void Step(int frames = 1);
  void Wait(double seconds);
  // Stays in the background that long; while the game is not running, it just lets the time pass.
  void Pause(double seconds);
  void ThrowIfErrorLogged();

  // In screen pixels.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Pinch(float fromDistance, float toDistance);
  void Back();

  Graphics& GetGraphics();
  void Shot(const std::string& file);

  // Read at each launch.
  PlaytestOptions options;
  // What the game has logged. A test that provokes an error takes it out of `errors`.
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  bool failOnError = true;
  // Called after each frame or pause that wrote to the save.
  std::function<void()> afterCommit;

 private:
  void PrepareLaunch();
  void WriteSettings();
  void Advance(const std::function<void()>& advance);

  std::optional<TemporaryFolder> folder_;
  PrefMap unwritten_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Engine> engine_;
};
