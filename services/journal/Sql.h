#pragma once
// A thin owner of an SQLite connection and its statements, so that every handle is released on
// every path. Only the journal uses it.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace journal {

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindNull(int index);
  // One step: true while a row is there; false when done or failed (Failed() tells which).
  bool Step();
  bool Failed() const { return failed_; }
  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  bool failed_ = false;
};

class Connection {
 public:
  Connection() = default;
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Opens (creating when asked) the file; false with the reason in *error. A link as the file itself
  // is refused; the folders on the way are the caller's to resolve.
  bool Open(const std::string& file, bool create, std::string* error);
  // How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
  void WaitWhenBusy(int milliseconds);
  // Whether the write-ahead log is copied into the file: after every commit (and emptied, so the
  // log never grows with the saves and a browser, which keeps these files in its storage, has only
  // the pages that changed to copy out), and when the last connection closes. Off while a file is
  // being checked: a log that does not belong to it must not be written into it.
  void CheckpointOnClose(bool on);
  // The log copied into the file and emptied, when checkpoints are on; at best: a reader of another
  // copy of the app that holds the log keeps it for the next commit.
  void EmptyLog();
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  sqlite3* Handle() const { return db_; }
  // Runs statements that return no rows; false with SQLite's message in *error.
  bool Exec(std::string_view sql, std::string* error);
  // The first column of the first row of a query, or fallback.
  std::int64_t QueryInt(std::string_view sql, std::int64_t fallback);
  std::string QueryText(std::string_view sql);
  std::string LastMessage() const;
  // SQLite's primary result code of the last failure (SQLITE_CORRUPT, SQLITE_NOTADB, SQLITE_BUSY...).
  int LastCode() const;
  bool LastWasBusy() const;

 private:
  sqlite3* db_ = nullptr;
  bool checkpoints_ = true;
};

// A transaction that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Connection& c);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  bool Begun() const { return begun_; }
  bool Commit(std::string* error);

 private:
  Connection& c_;
  bool begun_ = false, done_ = false;
};

}  // namespace journal
