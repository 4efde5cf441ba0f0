// The things that can be researched, in the order of the research panel.
#pragma once

enum class ResearchKind {
  WateringAmount,
  CampFireEfficiency,
  FishingTime,
  Crafting,
  RecruitEfficiency,
  Education,
  ReputationMarketing,
  LogEfficiency,
  GatherEfficiency,
  MoreFish,
  CaveItemLuck,
  CaveTime,
  CaveInventory,
  CaveEnergy,
};

inline constexpr int kResearchKindCount = 14;
inline constexpr int kMaxResearchLevel = 10;
// Progress is counted in percent.
inline constexpr int kResearchComplete = 100;
