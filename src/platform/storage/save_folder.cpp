/*
 * Loads and writes the save, falling back step by step when the file is unusable. A clean load
 * refreshes the good copy; a damaged save is moved aside and replaced from that copy; one that
 * cannot be opened for writing is read through a scratch copy. The last two set
 * `needsEverything_`, which makes the next Write replace the whole table. A save in use elsewhere
 * stops the load.
 */
#include "platform/storage/save_folder.h"

#include <fmt/core.h>

#include <filesystem>

#include "platform/system/files.h"
#include "platform/system/log.h"

namespace fs = std::filesystem;

namespace {
// A database is its file and, after a kill, its write-ahead log.
constexpr const char* kSuffixes[] = {"-wal", ""};

// True also when the file cannot even be looked for: it may be there.
bool MayExist(const std::string& path) {
  std::error_code error;
  return fs::status(path, error).type() != fs::file_type::not_found;
}

// A size that cannot be read comes back as the largest number, not 0, so such a file counts as
// having content.
bool HasContent(const std::string& path) {
  std::error_code error;
  return MayExist(path) && fs::file_size(path, error) != 0;
}

// SQLite writes beside a database even to read it, so one in a full or read-only folder is read from a scratch copy.
PrefMap ReadWithoutTouching(const std::string& path) {
  // A missing or empty file reads as no preferences, not as an error.
  if (!HasContent(path)) return {};
  const TemporaryFolder scratch;
  const std::string copy = scratch.Path() + "/save.db";
  for (const char* suffix : kSuffixes) {
    if (!MayExist(path + suffix)) continue;
    const std::optional<std::string> content = Files::Read(path + suffix);
    if (!content || !Files::Write(copy + suffix, *content)) {
      throw SaveError(SaveError::Cause::Unwritable, fmt::format("{}{} cannot be read", path, suffix));
    }
  }
  // The database is a temporary, so it is closed before the scratch folder is destroyed.
  return SaveDatabase(copy).ReadAll();
}
}  // namespace

SaveDatabase& SaveFolder::Database() {
  if (database_) return *database_;
  std::error_code reportedByOpening;
  fs::create_directories(path_, reportedByOpening);
  // If opening throws, `database_` stays empty and the next call tries again.
  return database_.emplace(SavePath());
}

PrefMap SaveFolder::Load() {
  // To SQLite a file cut down to nothing is a new database.
  if (MayExist(SavePath()) && !HasContent(SavePath()) && HasContent(CopyPath())) return Recover();
  try {
    PrefMap values = Database().ReadAll();
    KeepGoodCopy(values);
    return values;
  } catch (const SaveError& error) {
    // Closes the file before it is moved or copied. Write opens it again.
    database_.reset();
    if (error.cause == SaveError::Cause::InUse) {
      throw SaveError(error.cause, fmt::format("The game is already running with the save in {}.", path_));
    }
    Log::Warning("{}", error.what());
    if (error.cause == SaveError::Cause::Damaged) return Recover();
    needsEverything_ = true;
    return ReadWithoutTouching(SavePath());
  }
}

void SaveFolder::KeepGoodCopy(const PrefMap& values) const {
  // An empty load must not replace a copy that still holds something.
  if (values.empty()) return;
  const std::string partial = CopyPath() + ".partial";
  std::error_code error;
  for (const char* suffix : kSuffixes) fs::remove(partial + suffix, error);
  try {
    // The copy is built under another name and closed at the end of this statement, so the rename
    // below swaps in a finished file and a failure leaves the former copy alone.
    SaveDatabase(partial).Replace(values);
    // A log left behind means that closing could not fold it into the file.
    if (MayExist(partial + "-wal")) throw SaveError(SaveError::Cause::Unwritable, partial + " is incomplete");
    fs::rename(partial, CopyPath());
  } catch (const std::runtime_error& failure) {
    Log::Warning("no new copy of the save was kept: {}", failure.what());
  }
}

void SaveFolder::MoveDamagedSaveAside() const {
  std::string aside;
  // The first free number is taken: with save.damaged-1.db or its log present, the name becomes
  // save.damaged-2.db.
  for (int number = 1; aside.empty() || MayExist(aside) || MayExist(aside + "-wal"); ++number) {
    aside = fmt::format("{}/save.damaged-{}.db", path_, number);
  }
  for (const char* suffix : kSuffixes) {
    std::error_code error;
    // The log goes first, so a stop between the moves cannot leave an old log beside a new
    // database.
    if (MayExist(SavePath() + suffix)) fs::rename(SavePath() + suffix, aside + suffix, error);
    if (error) {
      throw SaveError(SaveError::Cause::Damaged,
                      fmt::format("{} is damaged and cannot be moved aside: {}", SavePath(), error.message()));
    }
  }
  Log::Warning("the damaged save was moved to {}", aside);
}

PrefMap SaveFolder::Recover() {
  PrefMap values;
  try {
    // The copy is read before the damaged save is touched. If it cannot be read for a reason other
    // than damage, the error leaves both files in place.
    values = ReadWithoutTouching(CopyPath());
  } catch (const SaveError& error) {
    if (error.cause != SaveError::Cause::Damaged) throw;
    Log::Warning("the copy of the save is damaged too: {}", error.what());
  }
  MoveDamagedSaveAside();
  recovery_ = values.empty() ? PrefsStore::Recovery::StartedOver : PrefsStore::Recovery::FromCopy;
  needsEverything_ = true;
  try {
    // No changed keys are needed, as `needsEverything_` makes this a full replacement. If it
    // fails, the flag stays set for the next Write.
    Write(values, {});
  } catch (const SaveError& error) {
    Log::Warning("the recovered save is not written yet: {}", error.what());
  }
  return values;
}

void SaveFolder::Write(const PrefMap& values, const KeySet& changed) {
  needsEverything_ ? Database().Replace(values) : Database().Write(values, changed);
  // Reached only when the write did not throw.
  needsEverything_ = false;
}
