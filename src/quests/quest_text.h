// The sentences that say what a quest asks for.
#pragma once

#include <string>

namespace QuestText {

// The rows of "quest/explain".
enum class Objective {
  None,
  GetItem,
  Build,
  Cones,
  CampLevel,
  Recruit,
  Collect,
  Cook,
  Craft,
  Buy,
  Water,
  Fish,
  Syrup,
  Coffee,
  CampFire,
  NewGuest,
  NewSpecialGuest,
  Reputation,
  Skin,
  Donation,
  AdWatch,
};

// The rows of "quest/text", after the two Korean particles.
enum class Word { PineCones = 2, GoldCones, Spend, Gain, ByLevels, ToLevel };

std::string Of(Word word);
// With the number as {0} and the word as {1}.
std::string Of(Objective objective, int number = 0, const std::string& word = {});
// With the name as {0}, the particle that follows it as {1}, the count as {2} and the word as {3}.
std::string About(Objective objective, const std::string& name, int count, const std::string& word = {});

}  // namespace QuestText
