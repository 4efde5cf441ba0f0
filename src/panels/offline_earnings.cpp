#include "panels/offline_earnings.h"

#include <fmt/core.h>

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

std::optional<OfflineEarnings> Parse(const std::string& text) {
  const std::vector<std::string> fields = Split(text, kSeparator);
  if (fields.size() < kConeFields) return std::nullopt;
  const std::optional<int> pineCone = ParseInt(fields[0]);
  const std::optional<int> goldCone = ParseInt(fields[1]);
  if (!pineCone || !goldCone || *pineCone < 0 || *goldCone < 0) return std::nullopt;
  OfflineEarnings earnings{.pineCone = *pineCone, .goldCone = *goldCone};
  for (auto field = fields.begin() + kConeFields; field != fields.end(); ++field) {
    const std::optional<Item> item = Item::FromSaveText(*field);
    if (!item) return std::nullopt;
    earnings.items.push_back(*item);
  }
  return earnings;
}

}  // namespace

namespace OwedEarnings {

std::optional<OfflineEarnings> Read() {
  const std::string text = PrefsStore::GetString(PrefKeys::kOwedEarnings);
  if (text.empty()) return std::nullopt;
  std::optional<OfflineEarnings> earnings = Parse(text);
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
  PrefsStore::DeleteKey(PrefKeys::kOwedAbsence);
  return seconds;
}

}  // namespace OwedEarnings
