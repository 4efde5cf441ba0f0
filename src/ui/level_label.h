// How a level is written on the top bar, in the ring menu and on a lock.
#pragma once

#include <string>

#include "core/text_manager.h"
#include "platform/text/strings.h"

namespace LevelLabel {

inline std::string Max() { return TextManager::instance().GetUIText("hud/level", 1); }

// Takes a number, or Max().
template <class Level>
std::string Of(const Level& level) {
  return FormatText(TextManager::instance().GetUIText("hud/level", 0), level);
}

// The level that something locked asks for.
inline std::string Needed(int level) { return FormatText(TextManager::instance().GetUIText("hud/level", 2), level); }

}  // namespace LevelLabel
