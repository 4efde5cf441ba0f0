// How a level is written wherever the game shows one. The labels read the same in every language.
#pragma once

#include <fmt/core.h>

#include <string>

namespace LevelLabel {

// The experience bar of a camp at its top level.
inline constexpr const char* kMax = "Max";

// "Lv 3" on the top bar, the ring menu, a worker and a locked guest.
inline std::string Of(int level) { return fmt::format("Lv {}", level); }
// "Lv Max" from the top level on.
inline std::string Of(int level, int maxLevel) { return level < maxLevel ? Of(level) : "Lv Max"; }
// "Lv. 12", the camp level that something locked asks for.
inline std::string Needed(int level) { return fmt::format("Lv. {}", level); }
// "Lv.4" on a research line, "Lv.Max" from the top level on.
inline std::string Compact(int level, int maxLevel) {
  return level < maxLevel ? fmt::format("Lv.{}", level) : "Lv.Max";
}

}  // namespace LevelLabel
