// What the game may ask of the program it runs in and of the machine around it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/system/math.h"

enum class PlatformKind { Desktop, Android, IOS };

// How one launch of the game is set up.
struct LaunchOptions {
  std::string saveDir;
  Vec2Int screenSize{720, 1280};
  std::uint64_t seed = 0;
  // A language with an optional region or script: "en", "pt_BR", "zh_Hant".
  std::string locale = "en";
  bool debug = false;
  // Hands an https link to the browser. Only the real game sets it, so no test ever opens one.
  std::function<void(const std::string&)> openLink = {};
};

namespace Application {

inline constexpr std::string_view kName = "Pinepaw Camp";
inline constexpr std::string_view kVersion = "1.0.0";
inline constexpr PlatformKind kPlatform = PlatformKind::Desktop;

const LaunchOptions& Options();
inline bool IsDebug() { return Options().debug; }
inline const std::string& SystemLocale() { return Options().locale; }
// Whether a locale is that language, or that language with that script or region: "pt_BR" is "pt", not "p".
inline bool LocaleIs(std::string_view locale, std::string_view languageOrRegion) {
  return locale.starts_with(languageOrRegion) &&
         (locale.size() == languageOrRegion.size() || locale[languageOrRegion.size()] == '_');
}
inline const std::string& DataFolder() { return Options().saveDir; }

// Anything but an https link is refused with a warning.
void OpenLink(const std::string& url);
// Ends the game after this frame, as closing the window does.
void Quit();
bool IsQuitting();

// For the engine.
void Launch(LaunchOptions options);

}  // namespace Application

// Puts process-wide state back to its start at every launch, so that tests can restart the game in one process:
//   const OnLaunch kReset([] { globalPreventDouble = false; });
struct OnLaunch {
  explicit OnLaunch(void (*reset)());
};
