/*
 * Runs one script against the game from the command line. Options are parsed and checked first,
 * then the script is read, and only then is the game made. The exit code tells a script or option
 * that could not be understood from a run that failed.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/launch.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace {
constexpr int kFailed = 1;
constexpr int kUnreadable = 2;

Script ReadScript(const std::string& file) {
  if (file != "-") return Script::Load(file);
  // Reads the input to its end, white space included, before the game exists.
  return {file, std::string(std::istreambuf_iterator<char>(std::cin), {})};
}

int Report(const std::exception& error, int code) {
  // Flushed first, so that what the script printed comes before the error when both go to one
  // place.
  std::fflush(stdout);
  fmt::print(stderr, "{}\n", error.what());
  return code;
}
}  // namespace

// As the try spans the whole function, the game is already destroyed when a handler reports.
int main(int count, char** arguments) try {
  PlaytestOptions options;
  std::string clock = options.clock.ToString();
  std::string size = "720x1280";
  std::string file;
  CLI::App command("Plays Pinepaw Camp from a script, with no display and no sound card.", "pinepaw-playtest");
  // Options copy these defaults when they are added, so this has to come first.
  command.option_defaults()->always_capture_default();
  command.add_option("--save-dir", options.launch.saveDir, "The save to play on; a fresh one without it");
  command.add_option("--seed", options.launch.seed, "Of the random numbers");
  command.add_option("--clock", clock, "Where the wall clock starts");
  command.add_option("--size", size, "Of the screen");
  command.add_option("--locale", options.launch.locale, "The system's language");
  command.add_flag("--debug", options.launch.debug, "With the debug panel");
  command.add_flag("--verbose", options.verbose, "Print the game's log");
  command.add_option("SCRIPT", file, "A file, or - for standard input")->required();
  try {
    command.parse(count, arguments);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError, but with code 0; real errors all become 2.
    return command.exit(error) == 0 ? 0 : kUnreadable;
  }
  const std::optional<DateTime> start = DateTime::Parse(clock);
  const std::optional<Vec2Int> screen = ParseScreenSize(size);
  if (!start) throw ScriptError("expected a --clock such as 2030-01-01T12:00:00, found " + clock);
  if (!screen) throw ScriptError("expected a --size such as 720x1280, found " + size);
  options.clock = *start;
  options.launch.screenSize = *screen;

  const Script script = ReadScript(file);
  Playtest game(options);
  script.Run(game);
  return 0;
} catch (const ScriptError& error) {
  return Report(error, kUnreadable);
} catch (const std::exception& error) {
  return Report(error, kFailed);
}
