// The folder that holds the save, and the care that it is never lost: save.db, a good copy from the last clean load,
// and any damaged file moved aside. It lives from the launch to the end of the game.
#pragma once

#include <optional>
#include <string>

#include "platform/storage/save_database.h"

class SaveFolder {
 public:
  explicit SaveFolder(std::string path) : path_(std::move(path)) {}

  // Throws SaveError when another copy of the game has the save, or when going on could destroy it.
  PrefMap Load();
  // Throws SaveError when nothing was written.
  void Write(const PrefMap& values, const KeySet& changed);
  PrefsStore::Recovery LastRecovery() const { return recovery_; }

 private:
  std::string SavePath() const { return path_ + "/save.db"; }
  std::string CopyPath() const { return path_ + "/save.good.db"; }
  // The database of the save, opened if it is not open yet.
  SaveDatabase& Database();
  void KeepGoodCopy(const PrefMap& values) const;
  PrefMap Recover();
  void MoveDamagedSaveAside() const;

  std::string path_;
  std::optional<SaveDatabase> database_;
  // The file may differ from memory in more than the changed keys.
  bool needsEverything_ = false;
  PrefsStore::Recovery recovery_ = PrefsStore::Recovery::None;
};
