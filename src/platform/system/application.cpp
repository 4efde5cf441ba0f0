/*
 * Holds the current launch's options and the quit flag, and runs the registered resets at each
 * launch.
 */
#include "platform/system/application.h"

#include <vector>

#include "platform/system/log.h"

namespace {
LaunchOptions g_options;
bool g_quitting = false;

// OnLaunch objects in other files register during static initialization, in no fixed order between
// files, so the list is made on first use.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}
}  // namespace

OnLaunch::OnLaunch(void (*reset)()) { Resets().push_back(reset); }

namespace Application {

const LaunchOptions& Options() { return g_options; }

void OpenLink(const std::string& url) {
  if (!url.starts_with("https://")) {
    Log::Warning("refused to open a link that is not https: {}", url);
    return;
  }
  Log::Info("open link {}", url);
  if (g_options.openLink) g_options.openLink(url);
}

void Quit() { g_quitting = true; }
bool IsQuitting() { return g_quitting; }

void Launch(LaunchOptions options) {
  // Set before the resets run, so they can read the new options.
  g_options = std::move(options);
  g_quitting = false;
  for (const auto reset : Resets()) reset();
}

}  // namespace Application
