// One SQLite file of preferences, locked against other processes for as long as this object lives.
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/storage/prefs_store.h"

struct sqlite3;
struct sqlite3_stmt;

using KeySet = std::set<std::string, std::less<>>;

class SaveError : public std::runtime_error {
 public:
  enum class Cause { InUse, Damaged, Unwritable };

  SaveError(Cause why, const std::string& message) : std::runtime_error(message), cause(why) {}

  Cause cause;
};

// Every operation throws SaveError when it fails.
class SaveDatabase {
 public:
  explicit SaveDatabase(std::string path);

  PrefMap ReadAll();
  // One transaction. A key that `values` lacks is deleted.
  void Write(const PrefMap& values, const KeySet& keys);
  // One transaction, after which the file holds `values` and nothing else.
  void Replace(const PrefMap& values);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  int Check(int result) const;
  void Execute(const char* sql);
  Statement Prepare(const char* sql);
  void WriteKey(const std::string& key, const PrefValue* value);
  template <class Body>
  void Transaction(Body body);

  std::string path_;
  std::unique_ptr<sqlite3, Closer> database_;
  Statement upsert_;
  Statement delete_;
};
