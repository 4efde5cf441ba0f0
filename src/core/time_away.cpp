/*
 * Works out how much of a measured span a use may still be given, from tallies kept in the save.
 * CountPlayedSecond and Give raise the tallies, NotYetGiven subtracts them, and OnClockSaved
 * zeroes them all so that they count from the same moment as the clock.
 */
#include "core/time_away.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/math.h"

namespace {

// In the order of AwayUse, whose value is the index. A new use needs its key here at the same
// position.
constexpr std::array<std::string_view, static_cast<int>(AwayUse::kCount)> kGivenKeys = {
    PrefKeys::kAwayGivenToBoosts, PrefKeys::kAwayGivenToEarnings, PrefKeys::kAwayGivenToEnergy};

std::string_view GivenKey(AwayUse use) { return kGivenKeys[static_cast<int>(use)]; }

// Kept in the save, so that the next launch after a kill does not count them as time away either.
int PlayedSeconds() { return ReadCount(PrefKeys::kSecondsPlayedSinceClock); }
void SetPlayedSeconds(int seconds) { PrefsStore::SetInt(PrefKeys::kSecondsPlayedSinceClock, seconds); }

}  // namespace

namespace TimeAway {

void OnClockSaved() {
  for (const std::string_view key : kGivenKeys) {
    if (PrefsStore::GetInt(key) != 0) PrefsStore::SetInt(key, 0);
  }
  if (PlayedSeconds() != 0) SetPlayedSeconds(0);
}

void CountPlayedSecond() { SetPlayedSeconds(SaturatingAdd(PlayedSeconds(), 1)); }

int NotYetGiven(AwayUse use, int span) {
  // A span of 600 with 100 seconds played and 300 given leaves 200. A negative span, from a clock
  // turned back, gives 0.
  return std::max(0, SaturatingSub(SaturatingSub(span, PlayedSeconds()), ReadCount(GivenKey(use))));
}

void Give(AwayUse use, int seconds) {
  if (seconds > 0) PrefsStore::SetInt(GivenKey(use), SaturatingAdd(ReadCount(GivenKey(use)), seconds));
}

}  // namespace TimeAway
