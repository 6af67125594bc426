#include "services/journal/Journal.h"

#include "services/journal/Schema.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <system_error>
#include <thread>

namespace journal {
namespace fs = std::filesystem;

namespace {
constexpr const char* kColumns =
    "SELECT readings.id, taken_at, kind, deck, spread, cards, day, question, note, reversed, by_hand FROM readings"
    " LEFT JOIN reading_extras ON reading_extras.id = readings.id ";

Entry Read(const Statement& s) {
  Entry e;
  e.id = s.Int(0);
  e.when = s.Int(1);
  e.kind = s.Int(2) == 1 ? Kind::DailyCard : Kind::Reading;
  e.deck = static_cast<int>(s.Int(3));
  e.spread = static_cast<int>(s.Int(4));
  e.cards = Journal::ParseCards(s.Text(5)).value_or(std::vector<int>{});
  e.day = s.IsNull(6) ? std::string() : s.Text(6);
  e.question = s.IsNull(7) ? std::string() : s.Text(7);
  e.note = s.IsNull(8) ? std::string() : s.Text(8);
  // A list that does not read, or not one flag per card, counts as no card reversed.
  e.reversed = Journal::ParseCards(s.IsNull(9) ? std::string() : s.Text(9)).value_or(std::vector<int>{});
  if (e.reversed.size() != e.cards.size()) e.reversed.clear();
  e.byHand = !s.IsNull(10) && s.Int(10) == 1;
  return e;
}

bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

// A new journal is private from its first byte, like the settings: made here with mode 0600 before
// SQLite opens it (its log and shared-memory files take the file's mode). True when made.
bool MakePrivate(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// The first free "<file>.kept-N", with the file's WAL and shared-memory companions moved along so
// that the kept copy opens as it was.
std::optional<fs::path> MoveAside(const fs::path& file, std::string* error) {
  std::error_code ec;
  for (int n = 1; n < 1000; ++n) {
    fs::path target = file;
    target += ".kept-" + std::to_string(n);
    if (fs::exists(target, ec)) continue;
    fs::rename(file, target, ec);
    if (ec) {
      if (error) *error = "cannot move " + file.string() + " aside: " + ec.message();
      return std::nullopt;
    }
    // Recent commits may still be in the WAL alone, so a copy without it could lack them.
    for (const char* companion : {"-wal", "-shm"}) {
      fs::path from = file, to = target;
      from += companion;
      to += companion;
      if (fs::exists(from, ec)) fs::rename(from, to, ec);
    }
    return target;
  }
  if (error) *error = "too many kept journals beside " + file.string();
  return std::nullopt;
}
}  // namespace

Journal::Fault Journal::TryOpen(const fs::path& file, std::string* reason) {
  auto fail = [&](Fault f, std::string why) {
    if (reason) *reason = std::move(why);
    db_.Close();
    return f;
  };
  std::string error;
  if (!db_.Open(file.string(), true, &error)) return fail(Fault::Other, error);
  // Until the file has passed its check, closing must not copy a log into it: a log left from
  // another copy of the file would overwrite the readings it holds.
  db_.CheckpointOnClose(false);
  {
    Statement check(db_.Handle(), "PRAGMA quick_check");
    const bool row = check.Step();
    if (!row || check.Text(0) != "ok") {
      const int code = db_.LastCode();
      if (!row && !IsDamage(code)) return fail(Fault::Other, db_.LastMessage());
      return fail(Fault::Unreadable, row ? "integrity check: " + check.Text(0) : db_.LastMessage());
    }
  }
  // One statement, so one snapshot: a second copy of the app creating the tables at this moment
  // is seen either before or after, never half-way.
  std::int64_t version = 0, objects = 0, readings = 0;
  {
    Statement facts(db_.Handle(),
                    "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema),"
                    " (SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'readings')");
    if (!facts.Step()) return fail(IsDamage(db_.LastCode()) ? Fault::Unreadable : Fault::Other, db_.LastMessage());
    version = facts.Int(0);
    objects = facts.Int(1);
    readings = facts.Int(2);
  }
  if (version > Schema::kVersion)
    return fail(Fault::Newer,
                "schema version " + std::to_string(version) + ", newer than " + std::to_string(Schema::kVersion));
  // Checked before anything is written, so that a file that is not ours is kept exactly as it was:
  // an unversioned file must be empty, a versioned one must hold the readings.
  if ((version == 0 && objects > 0) || (version > 0 && readings == 0)) return fail(Fault::Unreadable, "not a journal");
  // WAL: a save appends to the log and never rewrites the file in place; FULL makes each commit
  // reach the disk before the save returns. Switching needs the file alone for a moment: a second
  // copy switching or migrating at the same time is waited for.
  std::string mode;
  for (int attempt = 0; attempt < 50; ++attempt) {
    mode = db_.QueryText("PRAGMA journal_mode = WAL");
    if (mode == "wal" || !db_.LastWasBusy()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  if (mode != "wal" || !db_.Exec("PRAGMA synchronous = FULL", &error)) {
    const int code = db_.LastCode();
    return fail(IsDamage(code) ? Fault::Unreadable : Fault::Other,
                "cannot use write-ahead logging: " + db_.LastMessage());
  }
  if (!Schema::Migrate(db_, &error)) return fail(IsDamage(db_.LastCode()) ? Fault::Unreadable : Fault::Other, error);
  // A database of another shape under the same name (right version, wrong tables) is not ours.
  Statement shape(db_.Handle(), std::string(kColumns) + "LIMIT 0");
  if (!shape.Ok()) return fail(Fault::Unreadable, "not a journal: " + db_.LastMessage());
  db_.CheckpointOnClose(true);
  db_.WaitWhenBusy(kBusyWaitMs);
  return Fault::None;
}

OpenReport Journal::Open(const fs::path& given) {
  Close();
  OpenReport report;
  std::error_code ec;
  fs::create_directories(given.parent_path(), ec);
  if (ec) {
    report.reason = "cannot create the folder " + given.parent_path().string() + ": " + ec.message();
    return report;
  }
  // The folder as it really is: a link on the way (a linked home, data or temporary folder) is
  // followed here, and only a link as the journal file itself is refused when it is opened.
  const fs::path folder = fs::canonical(given.parent_path().empty() ? fs::path(".") : given.parent_path(), ec);
  if (ec) {
    report.reason = "cannot find the folder " + given.parent_path().string() + ": " + ec.message();
    return report;
  }
  const fs::path file = folder / given.filename();
  if (file.string().size() > kMaxPathBytes) {
    report.reason = "the journal's path is longer than SQLite accepts (" + std::to_string(file.string().size()) +
                    " bytes, at most " + std::to_string(kMaxPathBytes) + "): " + file.string();
    return report;
  }
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  bool made = false;
  std::string reason;
  auto attempt = [&] {
    made = MakePrivate(file);
    const Fault f = TryOpen(file, &reason);
    // A file made for this attempt and left empty (a full disk) is not a journal to keep.
    if (f != Fault::None && made && fs::file_size(file, ec) == 0 && !ec) fs::remove(file, ec);
    return f;
  };
  const Fault fault = attempt();
  if (fault == Fault::None) {
    report.state = existed ? OpenState::Opened : OpenState::Created;
    return report;
  }
  report.reason = reason;
  if (fault == Fault::Other) return report;
  std::string moveError;
  auto kept = MoveAside(file, &moveError);
  if (!kept) {
    report.reason += "; " + moveError;
    return report;
  }
  report.keptAside = *kept;
  report.newerVersion = fault == Fault::Newer;
  if (attempt() != Fault::None) {
    report.reason += "; it was kept as " + kept->string() + ", and a new journal cannot be started: " + reason;
    return report;
  }
  report.state = OpenState::Replaced;
  return report;
}

bool Journal::Insert(const Entry& e, std::string* error) {
  Statement s(db_.Handle(),
              "INSERT INTO readings (taken_at, kind, deck, spread, cards, day) VALUES (?, ?, ?, ?, ?, ?)");
  s.Bind(1, e.when)
      .Bind(2, static_cast<std::int64_t>(e.kind))
      .Bind(3, std::int64_t{e.deck})
      .Bind(4, std::int64_t{e.spread});
  s.Bind(5, CardsText(e.cards));
  if (e.day.empty())
    s.BindNull(6);
  else
    s.Bind(6, e.day);
  s.Step();
  if (s.Failed()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  if (e.question.empty() && e.note.empty() && e.reversed.empty() && !e.byHand) return true;
  Statement x(db_.Handle(),
              "INSERT INTO reading_extras (id, question, note, reversed, by_hand) VALUES (?, ?, ?, ?, ?)");
  x.Bind(1, sqlite3_last_insert_rowid(db_.Handle()))
      .Bind(2, e.question)
      .Bind(3, e.note)
      .Bind(4, e.reversed.empty() ? std::string() : CardsText(e.reversed))
      .Bind(5, std::int64_t{e.byHand ? 1 : 0});
  x.Step();
  if (x.Failed()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  return true;
}

std::optional<std::int64_t> Journal::Add(const Entry& entry, std::string* error) {
  Transaction t(db_);
  if (!t.Begun()) {
    if (error) *error = db_.LastMessage();
    return std::nullopt;
  }
  if (!Insert(entry, error)) return std::nullopt;
  // The id of the insert just made on this connection, handed out only after the commit succeeds.
  const std::int64_t id = sqlite3_last_insert_rowid(db_.Handle());
  if (!t.Commit(error)) return std::nullopt;
  return id;
}

bool Journal::AddAll(const std::vector<Entry>& entries, std::string* error) {
  Transaction t(db_);
  if (!t.Begun()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  // All or none: the first entry that fails returns early, and the rollback takes the ones before
  // it along. A second daily card for the same day fails this way, through the unique index.
  for (const auto& e : entries)
    if (!Insert(e, error)) return false;
  return t.Commit(error);
}

std::int64_t Journal::Count() { return db_.QueryInt("SELECT count(*) FROM readings", 0); }

std::vector<Entry> Journal::Newest(std::int64_t offset, int limit) {
  std::vector<Entry> out;
  Statement s(db_.Handle(), std::string(kColumns) + "ORDER BY taken_at DESC, readings.id DESC LIMIT ? OFFSET ?");
  s.Bind(1, std::int64_t{limit}).Bind(2, offset);
  while (s.Step()) out.push_back(Read(s));
  return out;
}

std::optional<Entry> Journal::Get(std::int64_t id) {
  Statement s(db_.Handle(), std::string(kColumns) + "WHERE readings.id = ?");
  s.Bind(1, id);
  if (!s.Step()) return std::nullopt;
  return Read(s);
}

std::vector<Entry> Journal::All() {
  std::vector<Entry> out;
  Statement s(db_.Handle(), std::string(kColumns) + "ORDER BY taken_at, readings.id");
  while (s.Step()) out.push_back(Read(s));
  return out;
}

std::optional<Merged> Journal::Merge(const std::vector<Entry>& entries, std::string* error) {
  Transaction t(db_);
  if (!t.Begun()) {
    if (error) *error = db_.LastMessage();
    return std::nullopt;
  }
  Merged merged;
  for (const auto& e : entries) {
    Statement same(db_.Handle(),
                   e.kind == Kind::DailyCard
                       ? "SELECT count(*) FROM readings WHERE kind = 1 AND day = ?6"
                       : "SELECT count(*) FROM readings WHERE taken_at = ?1 AND kind = ?2 AND deck = ?3 AND spread = ?4"
                         " AND cards = ?5 AND day IS ?6");
    same.Bind(1, e.when).Bind(2, static_cast<std::int64_t>(e.kind)).Bind(3, std::int64_t{e.deck});
    same.Bind(4, std::int64_t{e.spread}).Bind(5, CardsText(e.cards));
    if (e.day.empty())
      same.BindNull(6);
    else
      same.Bind(6, e.day);
    if (!same.Step()) {
      if (error) *error = db_.LastMessage();
      return std::nullopt;
    }
    if (same.Int(0) > 0) {
      ++merged.already;
      continue;
    }
    if (!Insert(e, error)) return std::nullopt;
    ++merged.added;
  }
  if (!t.Commit(error)) return std::nullopt;
  return merged;
}

bool Journal::Remove(std::int64_t id, std::string* error) {
  Transaction t(db_);
  if (!t.Begun()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  Statement x(db_.Handle(), "DELETE FROM reading_extras WHERE id = ?");
  x.Bind(1, id);
  x.Step();
  if (x.Failed()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  Statement s(db_.Handle(), "DELETE FROM readings WHERE id = ?");
  s.Bind(1, id);
  s.Step();
  if (s.Failed()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  return t.Commit(error);
}

bool Journal::SetNote(std::int64_t id, const std::string& note, std::string* error) {
  Transaction t(db_);
  if (!t.Begun()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  Statement s(db_.Handle(),
              "INSERT INTO reading_extras (id, note) SELECT id, ?1 FROM readings WHERE id = ?2"
              " ON CONFLICT (id) DO UPDATE SET note = excluded.note");
  s.Bind(1, note).Bind(2, id);
  s.Step();
  if (s.Failed()) {
    if (error) *error = db_.LastMessage();
    return false;
  }
  return t.Commit(error);
}

bool Journal::RemoveAll(std::string* error) {
  Transaction t(db_);
  if (!t.Begun() || !db_.Exec("DELETE FROM reading_extras; DELETE FROM readings", error)) {
    if (error && error->empty()) *error = db_.LastMessage();
    return false;
  }
  return t.Commit(error);
}

std::optional<Entry> Journal::DailyCard(const std::string& day) {
  // The unique index covers the same condition, so at most one row can match.
  Statement s(db_.Handle(), std::string(kColumns) + "WHERE kind = 1 AND day = ?");
  s.Bind(1, day);
  if (!s.Step()) return std::nullopt;
  return Read(s);
}

std::optional<Entry> Journal::KeepDailyCard(const Entry& entry, std::string* error) {
  return KeepDailyCard(entry, false, error);
}

std::optional<Entry> Journal::ReplaceDailyCard(const Entry& entry, std::string* error) {
  return KeepDailyCard(entry, true, error);
}

std::optional<Entry> Journal::KeepDailyCard(const Entry& entry, bool replace, std::string* error) {
  Entry e = entry;
  e.kind = Kind::DailyCard;
  Transaction t(db_);
  if (!t.Begun()) {
    if (error) *error = db_.LastMessage();
    return std::nullopt;
  }
  if (replace) {
    Statement s(db_.Handle(), "DELETE FROM readings WHERE kind = 1 AND day = ?");
    s.Bind(1, e.day);
    s.Step();
    if (s.Failed()) {
      if (error) *error = db_.LastMessage();
      return std::nullopt;
    }
  }
  Statement s(db_.Handle(),
              "INSERT OR IGNORE INTO readings (taken_at, kind, deck, spread, cards, day) VALUES (?, 1, ?, ?, ?, ?)");
  s.Bind(1, e.when)
      .Bind(2, std::int64_t{e.deck})
      .Bind(3, std::int64_t{e.spread})
      .Bind(4, CardsText(e.cards))
      .Bind(5, e.day);
  s.Step();
  if (s.Failed()) {
    if (error) *error = db_.LastMessage();
    return std::nullopt;
  }
  auto kept = DailyCard(e.day);
  if (!kept || !t.Commit(error)) return std::nullopt;
  return kept;
}

std::string Journal::CardsText(const std::vector<int>& cards) {
  std::string out;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(cards[i]);
  }
  return out;
}

// For "3,17" the first pass stores 3 and steps over the comma, and the second stores 17 and
// reaches the end. Empty text gives an empty list, while a number too big for int gives nullopt.
std::optional<std::vector<int>> Journal::ParseCards(const std::string& text) {
  std::vector<int> out;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    int v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc() || next == p) return std::nullopt;
    out.push_back(v);
    p = next;
    if (p < end) {
      // Refuses a trailing comma, as in "3,", and any other separator, as in "3 17".
      if (*p != ',' || p + 1 == end) return std::nullopt;
      ++p;
    }
  }
  return out;
}

}  // namespace journal
