// The quest lines, and the keys under which they, the open quests and the achievements are saved.
#pragma once

#include "core/pref_keys.h"

namespace PrefKeys {

inline constexpr std::string_view kQuestsAreNew = "questfirst";
inline constexpr std::string_view kQuestLinesUnwritten = "questlinefirst_patch_1_3_2";
inline constexpr std::string_view kAchievementVersion = "quest_version";
inline constexpr std::string_view kQuestCount = "quest_c";
inline constexpr std::string_view kAchievementCount = "achieve_c";
inline constexpr Family kQuestRecord{"quest"};
inline constexpr Family kAchievementRecord{"achieve"};
// By the line's first quest: the last one finished.
inline constexpr Family kQuestLine{"questline_"};

}  // namespace PrefKeys

// Quests with consecutive ids, of which one is open at a time.
struct QuestLine {
  static constexpr int kIdsPerLine = 100;

  constexpr bool Holds(int questId) const { return questId >= first && questId < first + kIdsPerLine; }
  std::string Key() const { return PrefKeys::kQuestLine(first); }

  int first;
  // Finishing this quest, or a later one, opens no other.
  int last;
};

inline constexpr QuestLine kFirstStepsLine{0, 10};
inline constexpr QuestLine kBuildingLine{100, 107};
inline constexpr QuestLine kFoodLine{200, 211};
inline constexpr QuestLine kCafeLine{300, 319};
inline constexpr QuestLine kWoodsLine{400, 399};
// These open together when the first steps are done.
inline constexpr QuestLine kLaterLines[] = {kBuildingLine, kFoodLine, kCafeLine, kWoodsLine};
