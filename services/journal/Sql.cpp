/*
 * Runs SQL for the journal and keeps failures for the caller to find: a statement that did not
 * compile or bind is marked failed, and stepping it yields no row. The connection owns the handle
 * that statements and transactions work on, so it must outlive its transactions. A transaction
 * takes the write lock when built, and a successful commit empties the log and reports the changed
 * files.
 */
#include "services/journal/Sql.h"

#include "engine/core/FilesChanged.h"

#include <sqlite3.h>

namespace journal {

Statement::Statement(sqlite3* db, std::string_view sql) {
  if (!db || sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    stmt_ = nullptr;
    failed_ = true;
  }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Bind(int index, std::int64_t value) {
  if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go
  // before the step.
  if (stmt_ &&
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    failed_ = true;
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (stmt_ && sqlite3_bind_null(stmt_, index) != SQLITE_OK) failed_ = true;
  return *this;
}

bool Statement::Step() {
  if (!stmt_ || failed_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) failed_ = true;
  return false;
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Statement::Text(int column) const {
  // The text is fetched before its byte count, since fetching may convert the value and change its
  // length. NULL reads as an empty string; IsNull tells the two apart.
  const auto* p = sqlite3_column_text(stmt_, column);
  return p ? std::string(reinterpret_cast<const char*>(p),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
           : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Connection::~Connection() { Close(); }

bool Connection::Open(const std::string& file, bool create, std::string* error) {
  Close();
  const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOFOLLOW;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite can hand out a handle even when opening fails; the message is read from it before
    // Close releases it.
    if (error) *error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    Close();
    return false;
  }
  sqlite3_extended_result_codes(db_, 0);
  checkpoints_ = true;  // SQLite's own default
  // A second copy of the app may hold the file for a moment.
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

void Connection::WaitWhenBusy(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

void Connection::CheckpointOnClose(bool on) {
  checkpoints_ = on;
  if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr);
}

void Connection::EmptyLog() {
  if (db_ && checkpoints_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void Connection::Close() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

bool Connection::Exec(std::string_view sql, std::string* error) {
  char* message = nullptr;
  // sqlite3_exec needs a terminating zero, which a string_view does not promise.
  const std::string text(sql);
  if (!db_ || sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    if (error) *error = message ? message : (db_ ? sqlite3_errmsg(db_) : "the journal is not open");
    sqlite3_free(message);
    return false;
  }
  return true;
}

// A failed query gives the fallback just as an empty one does, so Migrate passes -1 to tell
// failure from version 0.
std::int64_t Connection::QueryInt(std::string_view sql, std::int64_t fallback) {
  Statement s(db_, sql);
  return s.Step() ? s.Int(0) : fallback;
}

std::string Connection::QueryText(std::string_view sql) {
  Statement s(db_, sql);
  return s.Step() ? s.Text(0) : std::string();
}

std::string Connection::LastMessage() const { return db_ ? sqlite3_errmsg(db_) : "the journal is not open"; }

// The mask leaves the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes SQLITE_BUSY, 5.
int Connection::LastCode() const { return db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_CANTOPEN; }

bool Connection::LastWasBusy() const {
  const int code = LastCode();
  return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// IMMEDIATE asks for the write lock now, so another writer shows up in Begun() and not halfway
// through the work.
Transaction::Transaction(Connection& c) : c_(c) { begun_ = c_.Exec("BEGIN IMMEDIATE", nullptr); }

Transaction::~Transaction() {
  if (begun_ && !done_) c_.Exec("ROLLBACK", nullptr);
}

bool Transaction::Commit(std::string* error) {
  if (!begun_) {
    if (error) *error = c_.LastMessage();
    return false;
  }
  // Set before COMMIT so that the destructor does not roll back again: a COMMIT that fails can
  // leave the transaction open, and it is rolled back below.
  done_ = true;
  if (c_.Exec("COMMIT", error)) {
    c_.EmptyLog();
    engine::FilesChanged::Notify();  // the browser copies the database out to its storage
    return true;
  }
  c_.Exec("ROLLBACK", nullptr);
  return false;
}

}  // namespace journal
