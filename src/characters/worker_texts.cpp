// A worker as text: its save record, and its stats for the panels.
#include "characters/worker.h"
#include "core/numeric_db.h"
#include "core/text_manager.h"
#include "platform/system/log.h"
#include "platform/text/strings.h"
#include "ui/level_label.h"

namespace {
// The name and eight numbers, as GetSaveString writes them. A new field changes this count, the
// writer and the list of members in LoadFromString.
constexpr std::size_t kRecordFields = 9;
constexpr int kStatCount = 5;

std::string StatusLabel(int row) { return TextManager::instance().GetUIText("worker/status", row); }

// The list and the place in it. Older saves hold the name itself.
std::optional<std::pair<int, int>> ParseName(const std::string& field) {
  const std::vector<std::string> parts = Split(field, '_');
  if (parts.size() < 2) {
    std::pair<int, int> found;
    // The pair starts as 0 and 0, so a lookup that writes nothing leaves the first name of the
    // default list.
    TextManager::instance().FindCatNameToTypeIndex(field, found.first, found.second);
    return found;
  }
  const std::optional<int> type = ParseInt(parts[0]);
  const std::optional<int> index = ParseInt(parts[1]);
  if (!type || !index) return std::nullopt;
  return std::pair(*type, *index);
}
}  // namespace

// A record looks like "0_12,3,40,5,6,7,8,9,30": list 0, name 12, level 3, and 30 energy at the
// end. The order is the save format.
std::string Worker::GetSaveString() const {
  return fmt::format("{}_{},{},{},{},{},{},{},{},{}", nameType, nameIndex, level, exp, str, dex, health, charm, luck,
                     currentEnergy);
}

// All fields are parsed before the first member is set, so a record that is refused leaves the
// worker as it was. Fields after the ninth are ignored.
bool Worker::LoadFromString(std::string_view data) {
  if (data == kNoRecord) {
    Log::Info("no data");
    return false;
  }
  const std::vector<std::string> fields = Split(data, ',');
  if (fields.size() < kRecordFields) return false;
  const auto name = ParseName(fields[0]);
  if (!name || !std::all_of(fields.begin() + 1, fields.begin() + kRecordFields,
                            [](const std::string& field) { return ParseInt(field).has_value(); })) {
    return false;
  }

  SetName(name->first, name->second);
  std::size_t field = 1;
  for (int* value : {&level, &exp, &str, &dex, &health, &charm, &luck, &currentEnergy}) {
    *value = *ParseInt(fields[field++]);
  }
  // Taken after the name was resolved, so an older save with a plain name does not count as out of
  // range by that alone.
  const std::string asStored = GetSaveString();
  ClampName();
  ClampStats();
  level = Clamp(level, 1, NumericDB::workerMaxLevel);
  exp = std::max(exp, 0);
  currentEnergy = std::max(currentEnergy, 0);
  if (GetSaveString() != asStored) Log::Warning("the worker {} was brought into range", asStored);
  DerivateFromStat();
  // The upper limit waits until DerivateFromStat has run on the clamped stats. It also comes after
  // the comparison, so energy cut down here is not logged.
  currentEnergy = std::min(currentEnergy, maxEnergy);
  ShowTiredness();
  return true;
}

// A list number out of range falls back to the default list, not to the nearest one: 7 becomes 0,
// not 3. The type goes first because the limit of the index depends on it.
void Worker::ClampName() {
  if (nameType < NameType::kDefault || nameType > NameType::kLucky) nameType = NameType::kDefault;
  nameIndex = Clamp(nameIndex, 0, NameCount(nameType) - 1);
}

std::string Worker::Highlighted(const std::string& text) const {
  return buffValue > 0 ? "<color=#ffff00ff>" + text + "</color>" : text;
}

// Both ends count, and the rows are places in the stats array as well as rows of the label table.
// The buff is added to each stat shown but not stored.
std::string Worker::StatLines(int first, int last) const {
  const std::array<int, kStatCount> stats = {str, dex, health, charm, luck};
  std::string lines;
  for (int row = first; row <= last; ++row) {
    lines += fmt::format("{}{} {}", row == first ? "" : "\n", StatusLabel(row), stats[row] + buffValue);
  }
  return lines;
}

std::string Worker::StatToString() const { return Highlighted(StatLines(0, kStatCount - 1)); }

// The second column has two stats, so an extra line holding a space brings it to the three lines
// of the first.
std::array<std::string, 2> Worker::StatToStringSplit() const {
  return {Highlighted(StatLines(0, 2)), Highlighted(StatLines(3, 4) + "\n ")};
}

// These labels follow the five stat labels in the same table, so label(0) is row 5. Speeds are cut
// to whole percent: 1.255 shows as 125%.
std::string Worker::StatExplainString() const {
  const auto label = [](int row) { return StatusLabel(kStatCount + row); };
  return Highlighted(fmt::format("{} {}\n{} {}%\n{} {}%\n{} {}\n{} ?%", label(0), maxEnergy, label(1),
                                 Truncate(workSpeed * 100), label(2), Truncate(regenSpeed * 100), label(3),
                                 reputationBonus, label(4)));
}

std::string Worker::ExpToString() const { return fmt::format("{}/{}", exp, NeedExpToNext()); }

// The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
float Worker::ExpRate() const { return static_cast<float>(exp) / static_cast<float>(NeedExpToNext()); }

std::string Worker::LevelText(int level) { return LevelLabel::Of(level, NumericDB::workerMaxLevel); }
