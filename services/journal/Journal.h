#pragma once
// The journal of readings: one SQLite file in WAL mode, one transaction per save (its log written
// into the file and emptied after it, Sql.h), a schema version with migrations (Schema.h). It stores what identifies a
// reading (when, deck, spread, card indices in position order), never its text, so a reading reopens in whatever
// language is current.
//
// Opening never leaves the app without a journal because of the file: one that SQLite cannot read,
// that fails its check or that a newer version of the app wrote is moved aside (kept, not
// deleted) and a fresh one is started; the report says which. Only when the folder or the file
// cannot be used at all (no permission, held by another copy) is the journal unavailable, and then
// the file is left untouched. Main thread only.
#include "services/journal/Sql.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace journal {

enum class Kind : int { Reading = 0, DailyCard = 1 };

struct Entry {
  std::int64_t id = 0;
  std::int64_t when = 0;  // seconds since 1970-01-01 UTC
  Kind kind = Kind::Reading;
  int deck = 0;  // the app's codes
  int spread = 0;
  std::vector<int> cards;     // card indices in position order; empty when the stored list is unreadable
  std::string day;            // a card of the day's local calendar day ("2026-12-24"); empty otherwise
  std::string question;       // what the person asked before the cards were drawn (UTF-8), or empty
  std::string note;           // a note written later on the reading's page, or empty
  std::vector<int> reversed;  // 1 for each card in position order that lies reversed; empty: none
  bool byHand = false;        // entered card by card from the person's own deck, not drawn here
  friend bool operator==(const Entry&, const Entry&) = default;
};

// What an import did: entries added, and entries the journal already held (left as they were).
struct Merged {
  std::int64_t added = 0, already = 0;
};

enum class OpenState {
  Opened,       // an existing journal, brought up to date
  Created,      // no file before: a new, empty journal
  Replaced,     // the file was unusable or newer: kept aside, a new one started
  Unavailable,  // the journal cannot be used this run; nothing was changed on disk
};

struct OpenReport {
  OpenState state = OpenState::Unavailable;
  std::filesystem::path keptAside;  // where the old file went (Replaced)
  bool newerVersion = false;        // Replaced because a newer version of the app wrote it
  std::string reason;               // what was wrong, in English, for the log
};

class Journal {
 public:
  // Opening waits up to 2 s for another copy of the app that holds the file; once open, a statement
  // waits this long at most, so that no frame waits on the journal: a save that meets a lock fails
  // as busy (Busy()) and is the caller's to try again.
  static constexpr int kBusyWaitMs = 5;
  // The longest journal path SQLite opens (its 512-byte names, less its companions' "-journal");
  // a longer one is refused with this reason instead of SQLite's bare "unable to open".
  static constexpr std::size_t kMaxPathBytes = 504;

  OpenReport Open(const std::filesystem::path& file);
  void Close() { db_.Close(); }
  bool IsOpen() const { return db_.IsOpen(); }
  // Whether the last failure was another connection's lock (worth trying again).
  bool Busy() const { return db_.LastWasBusy(); }

  // Each save is one transaction. The new entry's id, or nullopt with the reason in *error.
  std::optional<std::int64_t> Add(const Entry& entry, std::string* error);
  // Several entries in one transaction (imports, benchmarks).
  bool AddAll(const std::vector<Entry>& entries, std::string* error);
  std::int64_t Count();
  // Newest first (by time, then by id): `limit` entries from position `offset`.
  std::vector<Entry> Newest(std::int64_t offset, int limit);
  std::optional<Entry> Get(std::int64_t id);
  // Every entry, oldest first (by time, then by id): what an export holds.
  std::vector<Entry> All();
  // Adds the entries the journal does not hold yet, in one transaction: an entry equal to one kept
  // (same time, kind, deck, spread, cards and day) is not added again, nor a card of the day for a
  // day that has one. Nothing changes when it fails (reason in *error).
  std::optional<Merged> Merge(const std::vector<Entry>& entries, std::string* error);
  bool Remove(std::int64_t id, std::string* error);
  // Puts `note` in place of the entry's note (one transaction).
  bool SetNote(std::int64_t id, const std::string& note, std::string* error);
  bool RemoveAll(std::string* error);

  std::optional<Entry> DailyCard(const std::string& day);
  // Keeps a card of the day once per calendar day: when that day already has one, nothing is
  // written and the kept one is returned.
  std::optional<Entry> KeepDailyCard(const Entry& entry, std::string* error);
  // Puts this card in place of the one the day holds (a damaged row the app cannot show), or keeps
  // it when the day has none; the row kept afterwards.
  std::optional<Entry> ReplaceDailyCard(const Entry& entry, std::string* error);

  // "3,17,45" and back; nullopt for a list that is not one.
  static std::string CardsText(const std::vector<int>& cards);
  static std::optional<std::vector<int>> ParseCards(const std::string& text);

 private:
  enum class Fault { None, Unreadable, Newer, Other };
  Fault TryOpen(const std::filesystem::path& file, std::string* reason);
  bool Insert(const Entry& entry, std::string* error);
  std::optional<Entry> KeepDailyCard(const Entry& entry, bool replace, std::string* error);

  Connection db_;
};

}  // namespace journal
