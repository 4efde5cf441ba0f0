/*
 * Holds the preferences in memory, with the set of keys changed since the last successful commit.
 * Open fills the map from the save folder, the setters change it and mark keys, and Commit hands
 * both to the folder. Marks are cleared only after a write succeeds, so a failed one is repeated
 * in full. Close drops uncommitted changes, so Commit has to come before it.
 */
#include "platform/storage/prefs_store.h"

#include <memory>

#include "platform/storage/save_folder.h"
#include "platform/system/log.h"

namespace PrefsStore {
namespace {
constexpr int kFramesBetweenRetries = 60;

struct Store {
  std::unique_ptr<SaveFolder> folder;
  PrefMap values;
  KeySet changed;
  bool failing = false;
  int framesUntilRetry = 0;
  std::uint64_t commits = 0;
} g_store;

template <class T>
const T* Find(std::string_view key) {
  const auto found = g_store.values.find(key);
  return found == g_store.values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
  // An equal value marks nothing, so it causes no write. A value of the other type is not found
  // here and is replaced.
  if (const T* stored = Find<T>(key); stored && *stored == value) return;
  g_store.values.insert_or_assign(std::string(key), std::move(value));
  g_store.changed.emplace(key);
}
}  // namespace

int GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) { return g_store.values.contains(key); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void DeleteKey(std::string_view key) {
  const auto found = g_store.values.find(key);
  if (found == g_store.values.end()) return;
  // The key is copied before the erase, because the view may point into the very entry that goes.
  g_store.changed.emplace(key);
  g_store.values.erase(found);
}

void DeleteAll() {
  for (const auto& entry : g_store.values) g_store.changed.insert(entry.first);
  g_store.values.clear();
}

void Flush() { g_store.framesUntilRetry = 0; }
const PrefMap& All() { return g_store.values; }
Recovery LastRecovery() { return g_store.folder ? g_store.folder->LastRecovery() : Recovery::None; }
bool IsSaveFailing() { return g_store.failing; }
std::uint64_t CommitCount() { return g_store.commits; }

void Open(const std::string& folder) {
  // Closing first gives up the old save's lock, which would otherwise block opening the same
  // folder again. If Load throws, the store stays empty and without a folder.
  Close();
  auto opened = std::make_unique<SaveFolder>(folder);
  g_store.values = opened->Load();
  g_store.folder = std::move(opened);
}

void Commit() {
  // After a failure the count starts at 60, so 59 calls return here and the 60th tries again. It
  // counts only while changes are waiting. A count of 0, as Flush leaves it, tries at once.
  if (g_store.changed.empty() || !g_store.folder || --g_store.framesUntilRetry > 0) return;
  try {
    g_store.folder->Write(g_store.values, g_store.changed);
    g_store.changed.clear();
    g_store.failing = false;
    g_store.framesUntilRetry = 0;
    ++g_store.commits;
  } catch (const SaveError& error) {
    // Only the first of a run of failures is logged.
    if (!g_store.failing) Log::Error("the save could not be written: {}", error.what());
    g_store.failing = true;
    g_store.framesUntilRetry = kFramesBetweenRetries;
  }
}

void Close() { g_store = {}; }

}  // namespace PrefsStore
