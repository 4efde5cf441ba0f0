/*
 * Asks the desktop for folders, the language, a browser and a message box, mostly through SDL and
 * the environment, with a fallback where an answer is missing.
 */
#include "platform/backend/host.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "platform/system/application.h"
#include "platform/system/log.h"

namespace {
// SDL allocates these results and leaves freeing them to the caller.
template <class T>
using Owned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as an empty one, as a null pointer cannot become a string.
  return value ? value : "";
}
}  // namespace

std::string Host::ExecutableFolder() {
  const Owned<char> path(SDL_GetBasePath(), SDL_free);
  return path ? path.get() : "./";
}

std::string Host::DefaultSaveFolder() {
  const std::string dataHome = Environment("XDG_DATA_HOME");
  // The XDG rules count a relative path as invalid, so it is passed over like an unset one.
  return (dataHome.starts_with('/') ? dataHome : Environment("HOME") + "/.local/share") + "/pinepaw";
}

std::string Host::PreferredLocale() {
  const Owned<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
  // Just the first locale, the most preferred, is used. "pt" with country "BR" becomes "pt_BR",
  // and without a country it stays "pt".
  if (!locale || !locale->language) return "en";
  return locale->country ? fmt::format("{}_{}", locale->language, locale->country) : locale->language;
}

void Host::OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("could not open {}: {}", url, SDL_GetError());
}

void Host::ShowFatalMessage(const std::string& message) {
  // In a terminal the message has been seen, and a script must not be kept waiting by a box.
  const bool launchedFromDesktop = !isatty(STDERR_FILENO) && !Environment("XDG_CURRENT_DESKTOP").empty();
  if (launchedFromDesktop && Environment("CI").empty()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Application::kName.data(), message.c_str(), nullptr);
  }
}
