/*
 * Builds the level-up lines from text rows picked by enum value, so LevelUpGain and LevelUpPattern
 * must keep the numbers of their rows.
 */
#include "buildings/kinds/level_up_text.h"

#include "core/text_manager.h"
#include "platform/text/strings.h"

std::string GainText(LevelUpGain gain) { return TextManager::instance().GetBuildingLevelUp(static_cast<int>(gain)); }

std::string CapacityGainText(int capacity) {
  // A capacity of 3 fills in 3 and 4.
  return FormatText(GainText(LevelUpGain::CapacityChange), capacity, capacity + 1);
}

std::string LevelUpText(LevelUpPattern pattern, int nextLevel, const std::string& first, const std::string& second) {
  return FormatText(TextManager::instance().GetUIText("level_up/text", static_cast<int>(pattern)), nextLevel, first,
                    second);
}
