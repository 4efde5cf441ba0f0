/*
 * Keeps preferences in one SQLite table. The constructor opens and locks the file, makes the table
 * and prepares the two statements that WriteKey reuses. ReadAll tests the file before it trusts
 * the rows, while Write and Replace run their changes inside Transaction. Check turns SQLite's
 * failures into a SaveError whose cause tells the caller how to go on.
 */
#include "platform/storage/save_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/system/math.h"

namespace {
// Expects primary result codes, which SQLite returns unless extended ones are switched on. A full
// disk or a read-only file ends up in the default case.
SaveError::Cause CauseOf(int result) {
  switch (result) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SaveError::Cause::InUse;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // Our statements are fixed, so the table is not the one we made.
      return SaveError::Cause::Damaged;
    default:
      return SaveError::Cause::Unwritable;
  }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // The text is fetched before its length, as SQLite may convert the value on the way. Using the
  // length keeps any zero bytes inside the text.
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// SQLITE_STATIC means that SQLite makes no copy, so `text` must stay alive and unchanged until the
// statement has run.
int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}
}  // namespace

// sqlite3_close refuses while statements are open. They are declared after the connection, so they
// are destroyed before it; keep that order.
void SaveDatabase::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SaveDatabase::SaveDatabase(std::string path) : path_(std::move(path)) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path_.c_str(), &opened);
  // SQLite can hand back a connection even when opening fails. Owning it before Check throws gets
  // it closed.
  database_.reset(opened);
  Check(result);
  // The empty transaction takes the exclusive lock, which is then never given back.
  Execute(
      "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "BEGIN EXCLUSIVE; CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value); COMMIT");
  upsert_ = Prepare("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
  delete_ = Prepare("DELETE FROM prefs WHERE key = ?1");
}

// ROW and DONE are successes too, and are returned so that ReadAll can tell a row from the end.
int SaveDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw SaveError(CauseOf(result), fmt::format("{}: {}", path_, sqlite3_errstr(result)));
}

void SaveDatabase::Execute(const char* sql) { Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr)); }

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

PrefMap SaveDatabase::ReadAll() {
  const Statement verdict = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(verdict.get()));
  // Passing the code to Check reports the file as damaged.
  if (ColumnText(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);

  PrefMap values;
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
    const int type = sqlite3_column_type(rows.get(), 1);
    // The value column has no declared type, so integers and texts come back as they were stored.
    // Rows of other types are left out.
    if (type == SQLITE_INTEGER) values[ColumnText(rows.get(), 0)] = Saturate(sqlite3_column_int64(rows.get(), 1));
    if (type == SQLITE_TEXT) values[ColumnText(rows.get(), 0)] = ColumnText(rows.get(), 1);
  }
  return values;
}

// A null value picks the delete statement. std::get_if returns null for a null pointer, so then
// only the key is bound.
void SaveDatabase::WriteKey(const std::string& key, const PrefValue* value) {
  sqlite3_stmt* statement = value ? upsert_.get() : delete_.get();
  Check(BindText(statement, 1, key));
  if (const int* number = std::get_if<int>(value)) Check(sqlite3_bind_int(statement, 2, *number));
  if (const std::string* text = std::get_if<std::string>(value)) Check(BindText(statement, 2, *text));
  const int result = sqlite3_step(statement);
  // The reset comes before Check can throw; a statement left unreset could not be bound again for
  // the next key.
  sqlite3_reset(statement);
  Check(result);
}

template <class Body>
void SaveDatabase::Transaction(Body body) {
  try {
    Execute("BEGIN");
    body();
    Execute("COMMIT");
  } catch (const SaveError&) {
    // The result is ignored, since SQLite may have rolled back already or never begun, and the
    // first error is the one to pass on.
    sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveDatabase::Write(const PrefMap& values, const KeySet& keys) {
  Transaction([&] {
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      WriteKey(key, found == values.end() ? nullptr : &found->second);
    }
  });
}

void SaveDatabase::Replace(const PrefMap& values) {
  Transaction([&] {
    // The delete shares the transaction with the inserts, so a failure brings the old rows back.
    Execute("DELETE FROM prefs");
    for (const auto& [key, value] : values) WriteKey(key, &value);
  });
}
