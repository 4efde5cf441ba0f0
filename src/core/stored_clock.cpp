/*
 * Spreads a moment over six integer keys, each made of the prefix and a suffix from one table.
 * Saving, reading, testing and clearing all walk that table, so they agree on the keys.
 */
#include "core/stored_clock.h"

#include <algorithm>
#include <string>

#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"

namespace {

struct PartKey {
  const char* suffix;
  int DateTime::Parts::*part;
};

// The suffixes are part of the save's format: after a change to one, the values already stored
// under it are no longer found.
constexpr PartKey kPartKeys[] = {
    {"y", &DateTime::Parts::year}, {"m", &DateTime::Parts::month},    {"d", &DateTime::Parts::day},
    {"h", &DateTime::Parts::hour}, {"min", &DateTime::Parts::minute}, {"s", &DateTime::Parts::second},
};

}  // namespace

void StoredClock::Save(DateTime moment) const {
  const DateTime::Parts parts = moment.Split();
  for (const auto& [suffix, part] : kPartKeys) PrefsStore::SetInt(std::string(prefix_) + suffix, parts.*part);
}

DateTime StoredClock::Read() const {
  const DateTime now = DateTime::Now();
  DateTime::Parts parts = now.Split();
  for (const auto& [suffix, part] : kPartKeys) {
    parts.*part = PrefsStore::GetInt(std::string(prefix_) + suffix, parts.*part);
  }
  // Stored parts and parts filled in from now may not fit together: a stored day 31 beside a
  // present month of 30 days is no date. Then the whole moment falls back to now.
  const std::optional<DateTime> stored = DateTime::FromParts(parts);
  if (!stored) Log::Warning("The save's \"{}\" clock is no date; using the present", prefix_);
  return stored.value_or(now);
}

// One key is enough, so a clock that lacks some of its parts still counts as set.
bool StoredClock::IsSet() const {
  return std::ranges::any_of(
      kPartKeys, [this](const PartKey& key) { return PrefsStore::HasKey(std::string(prefix_) + key.suffix); });
}

void StoredClock::Clear() const {
  for (const PartKey& key : kPartKeys) PrefsStore::DeleteKey(std::string(prefix_) + key.suffix);
}

int StoredClock::ElapsedSeconds() const {
  const DateTime then = Read();
  const TimeSpan span = DateTime::Now() - then;
  // Three days and two hours give 86400 + 7200 = 93600, the same as one day and two hours.
  return (span.Days() >= 1 ? 86400 : 0) + span.Hours() * 3600 + span.Minutes() * 60 + span.Seconds();
}
