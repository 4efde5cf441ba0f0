// Setting the quests up for a new player, and reading them back from a save that may be old or damaged.
#include <optional>

#include "core/stored_value.h"
#include "platform/storage/prefs_store.h"
#include "platform/system/log.h"
#include "platform/text/strings.h"
#include "quests/quest_lines.h"
#include "quests/quest_manager.h"

namespace {

// Version 0 stored five achievements and version 1 seven.
constexpr int kAchievementVersion = 2;
// Far more than a sound save holds.
constexpr int kMaxStoredSlots = 64;
// The oldest achievement records have no level field: their id is this plus ten times the level plus the id.
constexpr int kOldAchievementCode = 1000;

struct Record {
  int id;
  int progress;
  std::optional<int> level;
};

std::optional<Record> ReadRecord(const std::string& key) {
  std::vector<int> numbers;
  for (const std::string& field : Split(PrefsStore::GetString(key), ',')) {
    const std::optional<int> number = ParseInt(field);
    if (!number || *number < 0) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers.size() < 2) return std::nullopt;
  return Record{numbers[0], numbers[1], numbers.size() > 2 ? std::optional(numbers[2]) : std::nullopt};
}

std::unique_ptr<Quest> AchievementOf(const Record& record) {
  if (record.level) return QuestManager::MakeAchieve(record.id, *record.level);
  const int code = record.id - kOldAchievementCode;
  return code < 0 ? nullptr : QuestManager::MakeAchieve(code % 10, code / 10);
}

int StoredSlots(std::string_view countKey) { return ReadIntInRange(countKey, 0, 0, kMaxStoredSlots); }

int LastFinished(const QuestLine& line) {
  return ReadIntInRange(line.Key(), line.first - 1, line.first - 1, line.first + QuestLine::kIdsPerLine - 1);
}

std::optional<int> FirstStoredQuestOf(const QuestLine& line) {
  for (int slot = 0, count = StoredSlots(PrefKeys::kQuestCount); slot < count; ++slot) {
    const std::optional<Record> record = ReadRecord(PrefKeys::kQuestRecord(slot));
    if (record && line.Holds(record->id)) return record->id;
  }
  return std::nullopt;
}

}  // namespace

void QuestManager::Init() {
  currentAchieve.resize(kAchievementCount);
  if (PrefsStore::GetInt(PrefKeys::kQuestsAreNew, 1) == 1) {
    PrefsStore::SetInt(PrefKeys::kQuestsAreNew, 0);
    PrefsStore::SetInt(PrefKeys::kQuestLinesUnwritten, 0);
    OpenQuest(kFirstStepsLine.first);
  } else {
    QuestProgressCheckFor_Version_1_3_2();
    LoadQuests();
    LoadAchievements();
  }
  AddNewQuest();
  SortQuestList();
  // Added last, so that it is neither stored nor counted.
  if (currentQuestList.empty()) OpenQuest(kPlaceholderQuest);
  PrefsStore::Flush();
}

// Saves from before the line keys existed: where each line stands is worked out from the open quests.
void QuestManager::QuestProgressCheckFor_Version_1_3_2() const {
  if (PrefsStore::GetInt(PrefKeys::kQuestLinesUnwritten, 1) != 1) return;
  PrefsStore::SetInt(PrefKeys::kQuestLinesUnwritten, 0);
  if (const std::optional<int> open = FirstStoredQuestOf(kFirstStepsLine); open && *open <= kFirstStepsLine.last) {
    PrefsStore::SetInt(kFirstStepsLine.Key(), *open - 1);
    return;
  }
  for (const QuestLine& line : {kFirstStepsLine, kFoodLine, kCafeLine, kWoodsLine}) {
    PrefsStore::SetInt(line.Key(), line.last);
  }
  // The building line has grown by one quest since.
  PrefsStore::SetInt(kBuildingLine.Key(), FirstStoredQuestOf(kBuildingLine).value_or(kBuildingLine.last) - 1);
}

void QuestManager::LoadQuests() {
  const int count = StoredSlots(PrefKeys::kQuestCount);
  for (int slot = 0; slot < count; ++slot) {
    const std::string key = PrefKeys::kQuestRecord(slot);
    const std::optional<Record> record = ReadRecord(key);
    const std::size_t before = currentQuestList.size();
    if (record) OpenQuest(record->id);
    if (record && currentQuestList.size() > before) {
      currentQuestList.back()->LoadProgress(record->progress);
    } else {
      Log::Warning("The saved quest {} is damaged and was dropped", key);
    }
  }
  if (const int finished = LastFinished(kFirstStepsLine); finished >= kFirstStepsLine.last) {
    CheckNewQuestAndAdd();
  } else if (count > 0 && currentQuestList.empty()) {
    // Every later quest hangs on the one that was lost.
    OpenQuest(finished + 1);
  }
}

// A line that is unfinished and has no open quest goes on from where it stands.
void QuestManager::CheckNewQuestAndAdd() {
  std::string standing;
  for (const QuestLine& line : kLaterLines) {
    const int finished = LastFinished(line);
    standing += fmt::format("{}{} {}", standing.empty() ? "" : "\n", line.first, finished);
    if (finished < line.last) OpenQuest(finished + 1);
  }
  Log::Info("{}", standing);
}

void QuestManager::LoadAchievements() {
  for (int slot = 0, count = StoredSlots(PrefKeys::kAchievementCount); slot < count; ++slot) {
    const std::string key = PrefKeys::kAchievementRecord(slot);
    const std::optional<Record> record = ReadRecord(key);
    std::unique_ptr<Quest> achievement = record ? AchievementOf(*record) : nullptr;
    if (!record || !achievement || currentAchieve[achievement->questID]) {
      Log::Warning("The saved achievement {} is damaged and was dropped", key);
      continue;
    }
    achievement->LoadProgress(record->progress);
    currentAchieve[achievement->questID] = std::move(achievement);
  }
}

// Starts each achievement that the save lacks, because it is new, older than the achievement, or damaged.
void QuestManager::AddNewQuest() {
  for (int id = 0; id < kAchievementCount; ++id) {
    if (!currentAchieve[id]) currentAchieve[id] = MakeAchieve(id, 0);
    SaveAchieve(id);
  }
  PrefsStore::SetInt(PrefKeys::kAchievementCount, kAchievementCount);
  PrefsStore::SetInt(PrefKeys::kAchievementVersion, kAchievementVersion);
}
