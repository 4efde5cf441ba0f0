// How a level is written on the top bar and in the ring menu.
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

}  // namespace LevelLabel
