/*
 * Turns earnings into one line of text in the save and back, and keeps a separate count of seconds
 * for absences not yet drawn. Owe replaces what was owed before, whereas OweAbsence adds to it.
 * Read leaves the text in place, so earnings stay owed until Settle deletes them.
 */
#include "panels/offline_earnings.h"

#include <fmt/core.h>

#include <limits>
#include <string>

#include "core/pref_keys.h"
#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/system/math.h"
#include "platform/text/strings.h"

namespace {

// "pine cones,gold cones,item:count,...".
constexpr char kSeparator = ',';
constexpr int kConeFields = 2;

// What the text holds, brought into the range that an absence earns.
std::optional<OfflineEarnings> Parse(const std::string& text) {
  const std::vector<std::string> fields = Split(text, kSeparator);
  // Both cone counts must be there, but items may be missing: "120,3" is complete, and
  // "120,3,21:2" adds two of item 21.
  if (fields.size() < kConeFields) return std::nullopt;
  const std::optional<int> pineCone = ParseInt(fields[0]);
  const std::optional<int> goldCone = ParseInt(fields[1]);
  if (!pineCone || !goldCone) return std::nullopt;
  // A count out of range is corrected and does not spoil the rest: 40 gold cones come back as 10.
  const auto inRange = [](int stored, int most) { return BringIntoRange(PrefKeys::kOwedEarnings, stored, 0, most); };
  OfflineEarnings earnings{.pineCone = inRange(*pineCone, std::numeric_limits<int>::max()),
                           .goldCone = inRange(*goldCone, OfflineEarnings::kMostGoldCones)};
  for (auto field = fields.begin() + kConeFields; field != fields.end(); ++field) {
    std::optional<Item> item = Item::FromSaveText(*field);
    // One unreadable item rejects the whole text, so earnings are never handed over in part.
    if (!item) return std::nullopt;
    item->SetCount(inRange(item->Count(), OfflineEarnings::kMostOfAnItem));
    earnings.items.push_back(*item);
  }
  return earnings;
}

}  // namespace

OfflineEarnings OfflineEarnings::Doubled() const {
  // The second argument is the number of doublings, so 1 gives twice the count.
  OfflineEarnings doubled{.pineCone = SaturatingDoubled(pineCone, 1), .goldCone = SaturatingDoubled(goldCone, 1)};
  for (const Item& item : items) doubled.items.emplace_back(item.ID(), SaturatingDoubled(item.Count(), 1));
  return doubled;
}

namespace OwedEarnings {

std::optional<OfflineEarnings> Read() {
  const std::string text = PrefsStore::GetString(PrefKeys::kOwedEarnings);
  if (text.empty()) return std::nullopt;
  std::optional<OfflineEarnings> earnings = Parse(text);
  // The key is not deleted here; the next Owe overwrites it.
  if (!earnings) Log::Warning("The save's \"{}\" is no earnings; ignoring them", PrefKeys::kOwedEarnings);
  return earnings;
}

void Owe(const OfflineEarnings& earnings) {
  std::string text = fmt::format("{}{}{}", earnings.pineCone, kSeparator, earnings.goldCone);
  for (const Item& item : earnings.items) text += kSeparator + item.ToSaveText();
  PrefsStore::SetString(PrefKeys::kOwedEarnings, text);
}

void Settle() { PrefsStore::DeleteKey(PrefKeys::kOwedEarnings); }

void OweAbsence(int seconds) {
  PrefsStore::SetInt(PrefKeys::kOwedAbsence, SaturatingAdd(ReadCount(PrefKeys::kOwedAbsence), seconds));
}

int TakeAbsence() {
  const int seconds = ReadCount(PrefKeys::kOwedAbsence);
  // Deleted as soon as it is read, so that the same absence cannot be drawn twice.
  PrefsStore::DeleteKey(PrefKeys::kOwedAbsence);
  return seconds;
}

}  // namespace OwedEarnings
