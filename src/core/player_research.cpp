/*
 * Keeps the research levels in memory and in the preferences, and the progress in the preferences
 * alone. Each key is a prefix and the code of its kind, so the order of kCodes must match
 * ResearchKind. A new level of Education or ReputationMarketing also refreshes what is worked out
 * from it.
 */
#include "core/player_research.h"

#include <string>

#include "core/numeric_db.h"
#include "core/player_data.h"
#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"

namespace {

// By ResearchKind: the ending of its keys.
constexpr const char* kCodes[kResearchKindCount] = {"wa",   "cfe",   "ft", "craft",  "recru", "edu",    "repu",
                                                    "loge", "gathe", "mf", "caveil", "cavet", "cavein", "cavee"};

// The key functions index kCodes unchecked, so an index from outside must pass here first.
bool IsResearch(int index) { return index >= 0 && index < kResearchKindCount; }
// Index 1 gives "research_cfe".
std::string LevelKey(int index) { return std::string(PrefKeys::kResearchLevel) + kCodes[index]; }
std::string ProgressKey(int index) { return std::string(PrefKeys::kResearchProgress) + kCodes[index]; }

}  // namespace

void PlayerResearch::LoadResearchRegion() {
  for (int index = 0; index < kResearchKindCount; ++index) {
    researchLevels_[index] = ReadIntInRange(LevelKey(index), 0, 0, kMaxResearchLevel);
  }
  // Comes after the loop, so that it sees the loaded Education level.
  NumericDB::ResetNeedExp();
}

int PlayerResearch::ResearchLv_WithIndex(int index) { return IsResearch(index) ? researchLevels_[index] : 0; }

void PlayerResearch::ResearchLvUp(ResearchKind kind) {
  const int index = static_cast<int>(kind);
  // At the top level nothing is written or refreshed.
  if (researchLevels_[index] >= kMaxResearchLevel) return;
  PrefsStore::SetInt(LevelKey(index), ++researchLevels_[index]);
  if (kind == ResearchKind::Education) NumericDB::ResetNeedExp();
  if (kind == ResearchKind::ReputationMarketing) PlayerData::ResetReputation();
}

void PlayerResearch::SaveResearchProgress(int currentProgressingResearchIndex, int value) {
  if (IsResearch(currentProgressingResearchIndex))
    PrefsStore::SetInt(ProgressKey(currentProgressingResearchIndex), value);
}

int PlayerResearch::LoadResearchProgress(int currentProgressingResearchIndex) {
  if (!IsResearch(currentProgressingResearchIndex)) return 0;
  return ReadIntInRange(ProgressKey(currentProgressingResearchIndex), 0, 0, kResearchComplete);
}
