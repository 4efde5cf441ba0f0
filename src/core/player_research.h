// The research levels and what each gives. It is a part of PlayerData, through which it is reached, and lasts as long.
#pragma once

#include <array>

#include "core/research_kind.h"

// Gives static access to one level for each ResearchKind and turns a level into its effect. The
// named getters and raisers all lead to ResearchLv and ResearchLvUp, so limits and saving are
// handled in one place. The effect formulas take the level as an argument and read no state, so
// they can also be asked about a level not yet reached. Levels read 0 until LoadResearchRegion has
// run.
class PlayerResearch {
 public:
  static int ResearchLv(ResearchKind kind) { return ResearchLv_WithIndex(static_cast<int>(kind)); }
  static void ResearchLvUp(ResearchKind kind);
  // An index that names no research reads as 0 and is not written.
  static int ResearchLv_WithIndex(int index);
  // The value is a percentage and is stored as given; the limits of 0 and kResearchComplete are
  // applied on loading.
  static void SaveResearchProgress(int currentProgressingResearchIndex, int value);
  static int LoadResearchProgress(int currentProgressingResearchIndex);

  // A named getter for each kind, for callers that do not pass a ResearchKind.
  static int ResearchLv_WateringAmount() { return ResearchLv(ResearchKind::WateringAmount); }
  static int ResearchLv_CampFireEfficiency() { return ResearchLv(ResearchKind::CampFireEfficiency); }
  static int ResearchLv_FishingTime() { return ResearchLv(ResearchKind::FishingTime); }
  static int ResearchLv_Crafting() { return ResearchLv(ResearchKind::Crafting); }
  static int ResearchLv_RecruitEfficiency() { return ResearchLv(ResearchKind::RecruitEfficiency); }
  static int ResearchLv_Education() { return ResearchLv(ResearchKind::Education); }
  static int ResearchLv_ReputationMarketing() { return ResearchLv(ResearchKind::ReputationMarketing); }
  static int ResearchLv_LogEfficiency() { return ResearchLv(ResearchKind::LogEfficiency); }
  static int ResearchLv_GatherEfficiency() { return ResearchLv(ResearchKind::GatherEfficiency); }
  static int ResearchLv_MoreFish() { return ResearchLv(ResearchKind::MoreFish); }
  static int ResearchLv_CaveItemLuck() { return ResearchLv(ResearchKind::CaveItemLuck); }
  static int ResearchLv_CaveTime() { return ResearchLv(ResearchKind::CaveTime); }
  static int ResearchLv_CaveInventory() { return ResearchLv(ResearchKind::CaveInventory); }
  static int ResearchLv_CaveEnergy() { return ResearchLv(ResearchKind::CaveEnergy); }

  // Each raises its kind by one level, and does nothing once kMaxResearchLevel is reached.
  static void ResearchLvUp_WateringAmount() { ResearchLvUp(ResearchKind::WateringAmount); }
  static void ResearchLvUp_CampFireEfficiency() { ResearchLvUp(ResearchKind::CampFireEfficiency); }
  static void ResearchLvUp_FishingTime() { ResearchLvUp(ResearchKind::FishingTime); }
  static void ResearchLvUp_Crafting() { ResearchLvUp(ResearchKind::Crafting); }
  static void ResearchLvUp_RecruitEfficiency() { ResearchLvUp(ResearchKind::RecruitEfficiency); }
  static void ResearchLvUp_Education() { ResearchLvUp(ResearchKind::Education); }
  static void ResearchLvUp_ReputationMarketing() { ResearchLvUp(ResearchKind::ReputationMarketing); }
  static void ResearchLvUp_LogEfficiency() { ResearchLvUp(ResearchKind::LogEfficiency); }
  static void ResearchLvUp_GatherEfficiency() { ResearchLvUp(ResearchKind::GatherEfficiency); }
  static void ResearchLvUp_MoreFish() { ResearchLvUp(ResearchKind::MoreFish); }
  static void ResearchLvUp_CaveItemLuck() { ResearchLvUp(ResearchKind::CaveItemLuck); }
  static void ResearchLvUp_CaveTime() { ResearchLvUp(ResearchKind::CaveTime); }
  static void ResearchLvUp_CaveInventory() { ResearchLvUp(ResearchKind::CaveInventory); }
  static void ResearchLvUp_CaveEnergy() { ResearchLvUp(ResearchKind::CaveEnergy); }

  // Integer division adds one more at every fifth level: level 4 costs 5, level 5 costs 7 and
  // level 10 costs 13.
  static constexpr int WateringCost(int level) { return level + level / 5 + 1; }
  // Runs from 2 at level 0 to 22 at level 10.
  static constexpr int WaterOutput(int level) { return 2 * level + 2; }
  static constexpr float CampFireTimeBonusRate(int level) { return 0.1f * static_cast<float>(level); }
  static constexpr int FishingTimeDecreaseAmount(int level) { return 10 * level; }
  // Rises at every third level: 1 for levels 0 to 2, 2 from level 3, and 4 from level 9.
  static constexpr int FishingCostPerFish(int level) { return level / 3 + 1; }
  // From 10 at level 0 to 50 at level 10.
  static constexpr int CraftRepeat(int level) { return 4 * level + 10; }
  static constexpr int RecruitStatBonus(int level) { return level; }
  static constexpr float WorkerExpReduceRate(int level) { return 0.05f * static_cast<float>(level); }
  // A share to be added to 1, as ResetReputation does: level 10 gives 0.5, so the reputation is
  // multiplied by 1.5.
  static constexpr float ReputationBonusRate(int level) { return 0.05f * static_cast<float>(level); }
  static constexpr int LogBonus(int level) { return level; }
  static constexpr int GatherBonus(int level) { return level; }
  static constexpr int RareFishBonus(int level) { return level; }

 protected:
  static void LoadResearchRegion();

  // Indexed by the value of ResearchKind, so its order and that of the enum go together.
  static inline std::array<int, kResearchKindCount> researchLevels_{};
};
