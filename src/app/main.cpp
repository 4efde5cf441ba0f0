/*
 * Reads the command line, then opens the window, launches the engine and runs the frame loop until
 * it returns. LaunchOptions starts with the defaults, takes the flags, and gets the rest from the
 * machine in Play. An exception from any of these steps ends in main's handler, which reports it
 * and returns 1.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/launch.h"
#include "platform/backend/host.h"
#include "platform/backend/speaker.h"
#include "platform/backend/window.h"
#include "platform/frame_loop.h"
#include "platform/system/log.h"

namespace {
void Play(LaunchOptions options, std::optional<Vec2Int> size) {
  Window window(Window::Kind::OnDisplay, std::string(Application::kName), std::move(size));
  // Taken from the opened window, because the requested size may be absent.
  options.screenSize = window.GetGraphics().OutputSize();
  options.seed = std::random_device()();
  options.locale = Host::PreferredLocale();
  options.openLink = Host::OpenInBrowser;
  // Declared after the window, so it is destroyed before it.
  const std::unique_ptr<Engine> engine = LaunchGame(std::move(options));
  Speaker::Open();
  RunFrameLoop(*engine, window);
  Speaker::Close();
}
}  // namespace

int main(int count, char** arguments) try {
  LaunchOptions options{.saveDir = Host::DefaultSaveFolder()};
  std::string size;
  CLI::App command("Pinepaw Camp: cat workers run a camping site for animal guests.", "pinepaw");
  command.add_option("--save-dir", options.saveDir, "Where the save is kept")->type_name("DIR")->capture_default_str();
  command.add_option("--size", size, "The window's size")->type_name("WxH")->check([](const std::string& text) {
    return ParseScreenSize(text) ? "" : "expected a size such as 720x1280";
  });
  command.add_flag("--debug", options.debug, "Show the debug panel and log everything");
  command.set_version_flag("--version", std::string(Application::kVersion));
  // This macro returns from main itself on a bad argument, and also for --help and --version, so
  // no window opens then.
  CLI11_PARSE(command, count, arguments);

  if (options.debug) Log::SetSink(Log::Print);
  Play(std::move(options), ParseScreenSize(size));
  return 0;
} catch (const std::exception& error) {
  Log::Print(Log::Level::Error, error.what());
  Host::ShowFatalMessage(error.what());
  return 1;
}
