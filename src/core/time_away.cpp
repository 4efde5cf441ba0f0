#include "core/time_away.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/application.h"
#include "platform/system/math.h"

namespace {

constexpr std::array<std::string_view, static_cast<int>(AwayUse::kCount)> kGivenKeys = {
    PrefKeys::kAwayGivenToBoosts, PrefKeys::kAwayGivenToEarnings, PrefKeys::kAwayGivenToEnergy};

std::string_view GivenKey(AwayUse use) { return kGivenKeys[static_cast<int>(use)]; }

// A kill loses them; the next launch then counts them as time away, as it does the time after the last clock.
int playedSeconds = 0;

const OnLaunch kReset([] { playedSeconds = 0; });

}  // namespace

namespace TimeAway {

void OnClockSaved() {
  playedSeconds = 0;
  for (const std::string_view key : kGivenKeys) {
    if (PrefsStore::GetInt(key) != 0) PrefsStore::SetInt(key, 0);
  }
}

void CountPlayedSecond() { ++playedSeconds; }

int NotYetGiven(AwayUse use, int span) { return std::max(0, span - playedSeconds - ReadCount(GivenKey(use))); }

void Give(AwayUse use, int seconds) {
  if (seconds > 0) PrefsStore::SetInt(GivenKey(use), SaturatingAdd(ReadCount(GivenKey(use)), seconds));
}

}  // namespace TimeAway
