// The lines of the level-up panel that tell what a building's next level brings.
#pragma once

#include <string>

// The rows of "building"/"level_up".
enum class LevelUpGain {
  MoreGuests = 2,
  MorePlots = 3,
  FasterGrowth = 4,
  SpaExtension = 5,
  LessWatering = 6,
  CapacityChange = 7,
  GoldChance = 8,
  DiaChance = 9,
};

std::string GainText(LevelUpGain gain);
// From that capacity to one more.
std::string CapacityGainText(int capacity);
// The rows of "level_up/text", around two gains.
enum class LevelUpPattern { TwoGains, GainWithFigures };
std::string LevelUpText(LevelUpPattern pattern, int nextLevel, const std::string& first, const std::string& second);
