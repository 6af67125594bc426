/*
 * Exercises the reading journal end to end on real SQLite files: saving, paging, migration,
 * damage, locking, permissions and the JSON export. A test that touches the disk puts its files
 * under its own ScratchDir, drives them through Journal, and often opens them again with a second
 * Journal or a raw Connection, so that the file is judged and not the state of one object. Inner
 * blocks end one Journal before the next step looks at its file, and that order matters. Forked
 * children play other copies of the app, a killed writer or a full disk; they open their own
 * journal after the fork, report through pipes and exit codes, and end by _exit or a signal, so
 * they never run on into the parent's tests.
 */
#include "ServiceTestSupport.h"
#include "services/journal/Exchange.h"
#include "services/journal/Journal.h"
#include "services/journal/Schema.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

using journal::Entry;
using journal::Journal;
using journal::Kind;
using journal::OpenState;
using service_tests::ScratchDir;

namespace {
// The deck is fixed at 1, while id, kind, day and the texts keep their defaults. A test that needs
// one of those sets it on the returned entry.
Entry Reading(std::int64_t when, int spread, std::vector<int> cards) {
  Entry e;
  e.when = when;
  e.deck = 1;
  e.spread = spread;
  e.cards = std::move(cards);
  return e;
}

// Binary mode keeps the bytes unchanged for exact comparison. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first version's file exactly as that version wrote it, independent of Schema.
void WriteVersion1(const std::filesystem::path& file) {
  // The function returns void because the ASSERT macros need that. A failed one leaves only this
  // helper, and the calling test goes on.
  journal::Connection c;
  std::string error;
  ASSERT_TRUE(c.Open(file.string(), true, &error)) << error;
  // This schema has neither a kind nor a day column, so the migration must supply both. The two
  // rows differ in time, 1000 and 2000, which makes the seven-card row the newest.
  ASSERT_TRUE(
      c.Exec("PRAGMA journal_mode = WAL;"
             "CREATE TABLE readings (id INTEGER PRIMARY KEY, taken_at INTEGER NOT NULL, deck INTEGER NOT NULL,"
             " spread INTEGER NOT NULL, cards TEXT NOT NULL);"
             "CREATE INDEX readings_newest ON readings (taken_at DESC, id DESC);"
             "INSERT INTO readings (taken_at, deck, spread, cards) VALUES (1000, 0, 1, '4,9,21'), (2000, 1, 2, "
             "'70,1,2,3,4,5,6');"
             "PRAGMA user_version = 1;",
             &error))
      << error;
}
}  // namespace

// The four saves carry the times 100, 300, 200 and 300, so saving order and time order differ and
// one time occurs twice. Both the sort by time and the tie-break by id are needed to pass.
TEST(Journal, KeepsReadingsAcrossReopeningNewestFirstAndDeletesThem) {
  ScratchDir dir;
  const auto file = dir.Path() / "tarot" / "journal.db";
  std::vector<std::int64_t> ids;
  {
    // The block ends this Journal before the next one opens the file, so what is read below comes
    // from the disk.
    Journal j;
    EXPECT_EQ(j.Open(file).state, OpenState::Created) << "the folder is made too";
    for (auto e : {Reading(100, 0, {3, 17}), Reading(300, 2, {0, 1, 2, 3, 4, 5, 77}),
                   Reading(200, 4, {5, 6, 7, 8, 9, 10, 11}), Reading(300, 1, {21, 20, 19})}) {
      auto id = j.Add(e, nullptr);
      ASSERT_TRUE(id);
      ids.push_back(*id);
    }
  }
  Journal j;
  EXPECT_EQ(j.Open(file).state, OpenState::Opened);
  ASSERT_EQ(j.Count(), 4);
  auto all = j.Newest(0, 10);
  ASSERT_EQ(all.size(), 4u);
  // Same time: the later save first.
  EXPECT_EQ(all[0].id, ids[3]);
  // With ids numbered in saving order, the times 100, 300, 200, 300 give the order 3, 1, 2, 0: the
  // two at 300 first with the later save ahead, then 200, then 100.
  EXPECT_EQ(all[1].id, ids[1]);
  EXPECT_EQ(all[2].id, ids[2]);
  EXPECT_EQ(all[3].id, ids[0]);
  EXPECT_EQ(all[1].cards, (std::vector<int>{0, 1, 2, 3, 4, 5, 77})) << "position order kept";
  EXPECT_EQ(all[1].spread, 2);
  EXPECT_EQ(all[1].deck, 1);
  EXPECT_EQ(all[1].kind, Kind::Reading);
  EXPECT_EQ(j.Get(ids[2]), all[2]);
  // The first argument is how many entries to skip and the second how many to return. Skipping one
  // passes over ids[3], so the page starts at ids[1].
  EXPECT_EQ(j.Newest(1, 2).front().id, ids[1]);

  EXPECT_TRUE(j.Remove(ids[1], nullptr));
  EXPECT_FALSE(j.Get(ids[1]));
  EXPECT_EQ(j.Count(), 3);
  EXPECT_TRUE(j.RemoveAll(nullptr));
  EXPECT_EQ(j.Count(), 0);
  EXPECT_TRUE(j.Newest(0, 10).empty());
}

TEST(Journal, AFileOfTheFirstVersionIsMigratedWithItsReadings) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  WriteVersion1(file);
  Journal j;
  auto report = j.Open(file);
  ASSERT_EQ(report.state, OpenState::Opened) << report.reason;
  auto all = j.Newest(0, 10);
  ASSERT_EQ(all.size(), 2u);
  // The row of time 2000 comes first. Its card 70 stands before smaller numbers, so a list sorted
  // on the way would show here.
  EXPECT_EQ(all[0].cards, (std::vector<int>{70, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(all[1].cards, (std::vector<int>{4, 9, 21}));
  EXPECT_EQ(all[1].kind, Kind::Reading);
  EXPECT_TRUE(all[1].day.empty());
  // What version 2 added works on the migrated file.
  Entry daily = Reading(3000, 0, {12});
  // The day is the key of a daily card and is given as text. The entry's kind is left at its
  // default, as KeepDailyCard sets it.
  daily.day = "2026-12-24";
  ASSERT_TRUE(j.KeepDailyCard(daily, nullptr));
  EXPECT_EQ(j.Count(), 3);
  j.Close();
  journal::Connection c;
  // A raw connection reads the version and the log mode from the file itself, after the journal
  // has let go of it.
  ASSERT_TRUE(c.Open(file.string(), false, nullptr));
  EXPECT_EQ(c.QueryInt("PRAGMA user_version", -1), journal::Schema::kVersion);
  EXPECT_EQ(c.QueryText("PRAGMA journal_mode"), "wal");
}

// Each case makes a bad file in a fresh folder and goes through the same steps: open, compare the
// kept copy with the bytes from before, save into the fresh journal, then spoil the file a second
// time.
TEST(Journal, AnUnusableOrNewerFileIsKeptAsideAndAFreshJournalStarts) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    bool newer;
  };
  const std::vector<Case> cases = {
      {"bytes that are no database", [](auto& f) { std::ofstream(f, std::ios::binary) << std::string(5000, 'x'); },
       false},
      {"a journal cut short in the middle",
       [](auto& f) {
         {
           Journal j;
           j.Open(f);
           // Four hundred entries make the file span many pages, so cutting it in half loses pages
           // of data while the header at its start stays intact.
           std::vector<Entry> many(400, Reading(5, 2, {1, 2, 3, 4, 5, 6, 7}));
           j.AddAll(many, nullptr);
         }
         // The journal in the block above is gone by now, so the cut hits a finished file that no
         // connection holds.
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
       },
       false},
      {"another program's database under the name",
       [](auto& f) {
         journal::Connection c;
         c.Open(f.string(), true, nullptr);
         // The version number alone would pass for an older journal here. The absent readings
         // table is what tells that the file belongs to something else.
         c.Exec("CREATE TABLE notes (t TEXT); PRAGMA user_version = 2;", nullptr);
       },
       false},
      {"another program's database without a version",
       [](auto& f) {
         journal::Connection c;
         c.Open(f.string(), true, nullptr);
         // The reverse of the case before: the table has the right name but other columns, and
         // user_version stays at SQLite's default of 0.
         c.Exec("CREATE TABLE readings (t TEXT);", nullptr);
       },
       false},
      {"a journal of a newer version",
       [](auto& f) {
         journal::Connection c;
         c.Open(f.string(), true, nullptr);
         // Version 9 lies above the one this code writes. Such a file is set aside like a damaged
         // one, but newerVersion lets the caller tell the two apart.
         c.Exec("CREATE TABLE readings (id INTEGER PRIMARY KEY); PRAGMA user_version = 9;", nullptr);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto file = dir.Path() / "journal.db";
    c.make(file);
    // Taken before Open, since the check below must show that opening changed nothing in the file
    // it moved away.
    const std::string before = Bytes(file);
    Journal j;
    auto report = j.Open(file);
    ASSERT_EQ(report.state, OpenState::Replaced) << report.reason;
    EXPECT_FALSE(report.reason.empty());
    EXPECT_EQ(report.newerVersion, c.newer);
    EXPECT_EQ(report.keptAside, dir.Path() / "journal.db.kept-1");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing thousands of raw bytes, which
    // EXPECT_EQ would do.
    EXPECT_TRUE(Bytes(report.keptAside) == before) << "kept as it was";
    EXPECT_EQ(j.Count(), 0);
    EXPECT_TRUE(j.Add(Reading(1, 0, {1, 2}), nullptr));
    j.Close();
    // The kept file is never overwritten by a second bad file.
    std::ofstream(file, std::ios::binary) << "junk";
    // The temporary Journal is gone at the end of this statement and only its report stays. The
    // name kept-1 is taken, so the next free number is used.
    auto again = Journal().Open(file);
    EXPECT_EQ(again.state, OpenState::Replaced);
    EXPECT_EQ(again.keptAside, dir.Path() / "journal.db.kept-2");
    EXPECT_TRUE(Bytes(report.keptAside) == before);
  }
}

TEST(Journal, AFolderThatCannotBeMadeLeavesTheJournalUnavailableNotBroken) {
  ScratchDir dir;
  // A plain file in the place of a folder makes creating the folder fail for every user, even one
  // whom permissions would not stop.
  dir.Write("blocker", "a file where the folder should be");
  Journal j;
  auto report = j.Open(dir.Path() / "blocker" / "tarot" / "journal.db");
  EXPECT_EQ(report.state, OpenState::Unavailable);
  EXPECT_NE(report.reason.find("blocker"), std::string::npos) << report.reason;
  std::string error;
  // After a failed Open the object stays usable: saves fail with a reason, Count gives 0 and
  // Newest gives an empty list, so callers need no special case.
  EXPECT_FALSE(j.Add(Reading(1, 0, {1, 2}), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(j.Count(), 0);
  EXPECT_TRUE(j.Newest(0, 5).empty());
}

// A writer killed at an arbitrary point of its saves: every save it finished is there, the file
// opens as it is, and nothing is kept aside.
TEST(Journal, AProcessKilledDuringASaveLosesNoFinishedSave) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  int pipefd[2];
  ASSERT_EQ(::pipe(pipefd), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipefd[0]);
    // Opened after the fork, because a SQLite connection must not be carried from one process into
    // another.
    Journal j;
    if (j.Open(file).state != OpenState::Created) ::_exit(3);
    for (int i = 0;; ++i) {
      auto id = j.Add(Reading(i, 2, {i % 78, 1, 2, 3, 4, 5, 6}), nullptr);
      if (!id) ::_exit(4);
      std::int64_t v = *id;
      // The id goes out only after Add has returned, so an id in the pipe stands for a finished
      // save. Eight bytes are far below the size up to which pipe writes are atomic, so the parent
      // never reads half an id.
      if (::write(pipefd[1], &v, sizeof v) != sizeof v) ::_exit(5);
    }
  }
  ::close(pipefd[1]);
  // The parent has closed its own writing end, or the reads below would never see the end of the
  // pipe once the child is dead. It collects 40 ids, kills the child, and then drains those still
  // in the pipe, as they too name finished saves.
  std::vector<std::int64_t> finished;
  std::int64_t v = 0;
  while (finished.size() < 40 && ::read(pipefd[0], &v, sizeof v) == sizeof v) finished.push_back(v);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (::read(pipefd[0], &v, sizeof v) == sizeof v) finished.push_back(v);
  ::close(pipefd[0]);
  // The child's loop has no end of its own, so a normal exit means one of its error codes: 3 for
  // the open, 4 for a save, 5 for the pipe.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
  ASSERT_GE(finished.size(), 40u);

  Journal j;
  auto report = j.Open(file);
  ASSERT_EQ(report.state, OpenState::Opened) << report.reason;
  EXPECT_GE(j.Count(), static_cast<std::int64_t>(finished.size()));
  // The kill can fall between a save's commit and the write of its id, which leaves one reading
  // more than there are ids. With one writer doing one save at a time it cannot be more than one.
  EXPECT_LE(j.Count(), static_cast<std::int64_t>(finished.size()) + 1) << "at most the save under way";
  for (auto id : finished) {
    auto e = j.Get(id);
    ASSERT_TRUE(e) << "saved reading " << id << " lost";
    EXPECT_EQ(e->cards.size(), 7u);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "journal.db.kept-1"));
}

// Every save's pages go into the file and the log is emptied, so the log never grows with the
// saves (a browser copies out what changed after each one); a reader of another copy that holds
// the log only delays that to the next save, and no save fails for it.
TEST(Journal, TheLogIsEmptiedAfterEverySaveAndAReaderOnlyDelaysIt) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  // file_size throws when the file is missing, so this can be asked only while a connection keeps
  // the log in being. An emptied log is a file of 0 bytes, not an absent one.
  auto logSize = [&] { return std::filesystem::file_size(dir.Path() / "journal.db-wal"); };
  Journal j;
  ASSERT_EQ(j.Open(file).state, OpenState::Created);
  for (int i = 0; i < 60; ++i) {
    ASSERT_TRUE(j.Add(Reading(i, 2, {i % 78, 1, 2, 3, 4, 5, 6}), nullptr));
    ASSERT_EQ(logSize(), 0u) << "after save " << i;
  }
  {
    journal::Connection reader;
    ASSERT_TRUE(reader.Open(file.string(), false, nullptr));
    ASSERT_TRUE(reader.Exec("BEGIN", nullptr));
    // A plain BEGIN takes no snapshot yet; this first SELECT does. From here until COMMIT the
    // reader holds its view of the file, which keeps the log from being emptied.
    ASSERT_EQ(reader.QueryInt("SELECT count(*) FROM readings", -1), 60);
    ASSERT_TRUE(j.Add(Reading(100, 0, {1, 2}), nullptr)) << "a reader does not stop a save";
    EXPECT_GT(logSize(), 0u) << "the log the reader holds stays";
    ASSERT_TRUE(reader.Exec("COMMIT", nullptr));
  }
  // The first save after the reader has let go carries over the pages of both saves, so the log is
  // back at 0 bytes and the count is 60 + 1 + 1 = 62.
  ASSERT_TRUE(j.Add(Reading(101, 0, {3, 4}), nullptr));
  EXPECT_EQ(logSize(), 0u);
  EXPECT_EQ(j.Count(), 62);
}

TEST(Journal, ThousandsOfEntriesPageNewestFirst) {
  ScratchDir dir;
  Journal j;
  j.Open(dir.Path() / "journal.db");
  std::vector<Entry> many;
  // Each time is used once, so the order is fully determined. The second card wraps round: for i =
  // 77 the cards are 77 and 0.
  for (int i = 0; i < 5000; ++i) many.push_back(Reading(i, i % 5, {i % 78, (i + 1) % 78}));
  ASSERT_TRUE(j.AddAll(many, nullptr));
  EXPECT_EQ(j.Count(), 5000);
  auto first = j.Newest(0, 12);
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first.front().when, 4999);
  // Skipping 4995 of 5000 leaves the times 4, 3, 2, 1 and 0, so a page of 12 comes back with five
  // entries and no padding.
  auto last = j.Newest(4995, 12);
  ASSERT_EQ(last.size(), 5u) << "the last page is short";
  EXPECT_EQ(last.back().when, 0);
  // Neighbours differ by exactly 1, which rules out gaps and repeats as well as a wrong order.
  for (std::size_t k = 1; k < last.size(); ++k) EXPECT_EQ(last[k].when, last[k - 1].when - 1);
}

// The day text decides what counts as the same day, not the time: 1000 and 5000 share a day here
// because both entries say so.
TEST(Journal, ACardOfTheDayIsKeptOncePerDay) {
  ScratchDir dir;
  Journal j;
  j.Open(dir.Path() / "journal.db");
  Entry morning = Reading(1000, 0, {8});
  morning.day = "2026-12-24";
  Entry evening = Reading(5000, 0, {40});
  evening.day = "2026-12-24";
  Entry next = Reading(90000, 0, {41});
  next.day = "2026-12-25";
  // The entry goes in with the default kind and comes back as a DailyCard. The result is what the
  // journal holds for that day, which need not be what was passed in.
  auto kept = j.KeepDailyCard(morning, nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->kind, Kind::DailyCard);
  // A second card for a kept day is no error. The call succeeds and hands back the stored one,
  // with the same id and card 8 instead of 40.
  auto again = j.KeepDailyCard(evening, nullptr);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->cards, (std::vector<int>{8})) << "the day's first card stays";
  EXPECT_EQ(again->id, kept->id);
  EXPECT_EQ(j.Count(), 1);
  EXPECT_EQ(j.KeepDailyCard(next, nullptr)->cards, (std::vector<int>{41}));
  EXPECT_EQ(j.Count(), 2);
  EXPECT_EQ(j.DailyCard("2026-12-24")->id, kept->id);
  EXPECT_FALSE(j.DailyCard("2026-12-26"));
  // Readings are not cards of the day, even with a day set.
  EXPECT_TRUE(j.Add(morning, nullptr));
  // The Add above stored a plain reading with the same day text. The lookup must go by kind as
  // well as day, or it could return that reading.
  EXPECT_EQ(j.DailyCard("2026-12-24")->id, kept->id);
}

TEST(Journal, CardListsReadBackOrAreRefused) {
  EXPECT_EQ(Journal::CardsText({4, 0, 77}), "4,0,77");
  struct Case {
    const char* text;
    std::optional<std::vector<int>> cards;
  };
  // Empty text is a valid list of no cards and differs from nullopt, which means refused. Empty
  // places, other separators and letters are refused as a whole, with no partial list, and so is
  // 99999999999, which does not fit a 32-bit int.
  const Case cases[] = {{"", std::vector<int>{}}, {"5", std::vector<int>{5}}, {"4,0,77", std::vector<int>{4, 0, 77}},
                        {"4,,7", std::nullopt},   {"4,", std::nullopt},       {",4", std::nullopt},
                        {"4;7", std::nullopt},    {"x", std::nullopt},        {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Journal::ParseCards(c.text), c.cards) << c.text;
}

namespace {
// Another copy of the app in the middle of a save: holds the journal's write lock until released
// or until `longest` has passed.
class LockHolder {
 public:
  // The lock is taken on the calling thread, so it is already held when the constructor returns
  // and a test may go straight to its own call. The thread started afterwards only waits and rolls
  // back.
  LockHolder(const std::filesystem::path& file, std::chrono::milliseconds longest) {
    std::string error;
    EXPECT_TRUE(c_.Open(file.string(), false, &error)) << error;
    // IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for the first write
    // and block nobody.
    EXPECT_TRUE(c_.Exec("BEGIN IMMEDIATE", &error)) << error;
    thread_ = std::thread([this, longest] {
      std::unique_lock<std::mutex> lock(m_);
      // The predicate covers spurious wake-ups and also a Release that comes before the thread
      // starts to wait: released_ is then already true and the wait returns at once.
      cv_.wait_for(lock, longest, [this] { return released_; });
      // Nothing was written under the lock, so the rollback only gives it up and leaves the
      // journal as it was.
      c_.Exec("ROLLBACK", nullptr);
    });
  }
  ~LockHolder() { Release(); }
  // Returns only after the thread has rolled back, so the lock is gone when the caller goes on.
  // Calling it again, as the destructor does after an explicit call, finds nothing to join.
  void Release() {
    {
      std::lock_guard<std::mutex> lock(m_);
      // Set under the mutex the waiting thread uses, so the change cannot slip in between its
      // check of the flag and its going to sleep.
      released_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

 private:
  // Used by the constructor first and then by the thread alone. Release joins the thread before
  // the members are destroyed, so the connection outlives its last use there.
  journal::Connection c_;
  std::mutex m_;
  std::condition_variable cv_;
  bool released_ = false;
  std::thread thread_;
};

// Runs `body` in a child process and returns what it wrote to the pipe it is given.
std::string InChild(const std::function<std::string()>& body) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(fds[0]);
    // The body may also end the child itself with _exit(0). The parent then gets an empty string
    // and a good status, which a caller can use to leave connections unclosed.
    const std::string out = body();
    const bool sent = ::write(fds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(fds[1]);
  std::string out;
  // The pipe is read to its end before the child is waited for. The other way round, a child with
  // more output than the pipe holds would block in write while the parent blocks in waitpid.
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return out;
}

// Gives the permission bits as four octal digits, for example 0600, or the word missing when stat
// fails. The mask leaves at most 7777, so the text fits the buffer. stat follows links, so a link
// shows its target's mode.
std::string Mode(const std::filesystem::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return "missing";
  char text[8];
  std::snprintf(text, sizeof text, "%04o", st.st_mode & 07777);
  return text;
}
}  // namespace

TEST(JournalOnAHostileDisk, AFolderReachedThroughALinkOpensAndOnlyALinkAsTheFileIsRefused) {
  ScratchDir dir;
  std::filesystem::create_directories(dir.Path() / "real" / "home");
  std::filesystem::create_directory_symlink(dir.Path() / "real" / "home", dir.Path() / "home");
  // A linked home above the data folder, and a data folder that is itself a link.
  std::filesystem::create_directories(dir.Path() / "real" / "data");
  // Made through the home link, so this link itself lies in real/home. Opening the second folder
  // below goes through two links, one after the other.
  std::filesystem::create_directory_symlink(dir.Path() / "real" / "data", dir.Path() / "home" / "linked-data");
  // The first folder does not exist yet and must be created beyond the link, while the second
  // already exists and is a link itself.
  for (const auto& folder : {dir.Path() / "home" / "share" / "tarot", dir.Path() / "home" / "linked-data"}) {
    SCOPED_TRACE(folder.string());
    {
      Journal j;
      auto report = j.Open(folder / "journal.db");
      ASSERT_EQ(report.state, OpenState::Created) << report.reason;
      ASSERT_TRUE(j.Add(Reading(1, 0, {1, 2}), nullptr));
    }
    Journal j;
    EXPECT_EQ(j.Open(folder / "journal.db").state, OpenState::Opened);
    EXPECT_EQ(j.Count(), 1);
  }
  // Looked up by the real path, which shows that the journal went through the link and did not
  // replace it with a folder of its own.
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path() / "real" / "home" / "share" / "tarot" / "journal.db"));

  // The journal file as a link is still refused, and what it points at is left alone.
  dir.Write("elsewhere.db", "someone else's file");
  std::filesystem::create_directories(dir.Path() / "d");
  std::filesystem::create_symlink(dir.Path() / "elsewhere.db", dir.Path() / "d" / "journal.db");
  Journal j;
  EXPECT_EQ(j.Open(dir.Path() / "d" / "journal.db").state, OpenState::Unavailable);
  EXPECT_EQ(Bytes(dir.Path() / "elsewhere.db"), "someone else's file");
}

// Copies of the app started at the same moment on a new journal, or on one of the first version
// that all of them migrate: every copy gets a working journal and every save is kept.
TEST(JournalOnAHostileDisk, CopiesStartedTogetherAllGetTheJournal) {
  constexpr int kCopies = 4;
  // Even rounds start without a file and odd ones with a first version's journal, six of each. The
  // repeats give the copies more chances to meet at different points of opening.
  for (int round = 0; round < 12; ++round) {
    const bool version1 = round % 2 == 1;
    SCOPED_TRACE(std::string(version1 ? "a first version's journal" : "a new journal") + ", round " +
                 std::to_string(round));
    ScratchDir dir;
    const auto file = dir.Path() / "journal.db";
    if (version1) WriteVersion1(file);
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int k = 0; k < kCopies; ++k) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(go[1]);
        // The pipe is a starting gate: read returns 0 only when every writing end is closed. Each
        // child must therefore close its own inherited end, and the parent closes the last one
        // when all the children exist.
        char c;
        if (::read(go[0], &c, 1) != 0) ::_exit(2);  // starts when the parent closes the pipe
        Journal j;
        const auto report = j.Open(file);
        // Either state is right, since one copy may create the file and the others find it.
        // Replaced would mean that a half-made journal was mistaken for damage.
        if (report.state != OpenState::Opened && report.state != OpenState::Created) {
          std::fprintf(stderr, "copy %d: %s\n", k, report.reason.c_str());
          ::_exit(3);
        }
        // Saves meet each other's locks: a busy save is tried again, as the app does.
        for (int attempt = 0; attempt < 400; ++attempt) {
          if (j.Add(Reading(10 + k, 0, {k, k + 1}), nullptr)) ::_exit(0);
          // Only a busy failure is worth another try, and any other ends the copy with code 4. The
          // 400 tries sleep 5 ms each, about two seconds of pauses, before the copy gives up with
          // code 5.
          if (!j.Busy()) ::_exit(4);
          std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::_exit(5);
      }
      children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t child : children) {
      int status = 0;
      ::waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy ended with " << WEXITSTATUS(status);
    }
    Journal j;
    ASSERT_EQ(j.Open(file).state, OpenState::Opened);
    // One save from each copy gives 4, and the two migrated readings make it 6 in the odd rounds.
    // A migration run twice or a lost save would change the number.
    EXPECT_EQ(j.Count(), kCopies + (version1 ? 2 : 0));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "journal.db.kept-1")) << "nothing was taken for damage";
  }
}

// A journal restored from a copy while an old write-ahead log stayed beside it: the log belongs to
// another state of the file, the check fails, and the file must be kept as it is, not have the
// log written into it.
TEST(JournalOnAHostileDisk, AForeignLogBesideAGoodJournalIsKeptAsideWithoutTouchingTheJournal) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  {
    Journal j;
    j.Open(file);
    std::vector<Entry> fifty;
    for (int i = 0; i < 50; ++i) fifty.push_back(Reading(i, 2, {i % 78, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(j.AddAll(fifty, nullptr));
  }
  ASSERT_FALSE(std::filesystem::exists(dir.Path() / "journal.db-wal")) << "closed cleanly, its log written in";
  // Another journal's log, left by a connection that never checkpointed.
  const auto other = dir.Path() / "other.db";
  {
    Journal j;
    j.Open(other);
    std::vector<Entry> many;
    for (int i = 0; i < 400; ++i) many.push_back(Reading(1000 + i, 0, {3, 4}));
    ASSERT_TRUE(j.AddAll(many, nullptr));
  }
  // Changed by a copy of the app that was killed before it could write its log into the file.
  EXPECT_EQ(InChild([&] {
              // Two things keep the delete in the log: automatic checkpoints are off, and _exit
              // ends the process without closing the connection, as a close would write the log
              // into the file and remove it. The return after it is there for the lambda's form
              // and is not reached.
              journal::Connection c;
              if (!c.Open(other.string(), false, nullptr) || !c.Exec("PRAGMA wal_autocheckpoint = 0;"
                                                                     "DELETE FROM readings WHERE taken_at % 2 = 0",
                                                                     nullptr))
                return std::string("failed");
              ::_exit(0);
              return std::string();
            }),
            "");
  ASSERT_GT(std::filesystem::file_size(dir.Path() / "other.db-wal"), 0u);
  std::filesystem::copy_file(dir.Path() / "other.db-wal", dir.Path() / "journal.db-wal");
  // Both files are read before Open, because opening a database with a log beside it is what could
  // write one into the other.
  const std::string before = Bytes(file), foreignLog = Bytes(dir.Path() / "journal.db-wal");

  Journal j;
  const auto report = j.Open(file);
  ASSERT_EQ(report.state, OpenState::Replaced) << report.reason;
  EXPECT_TRUE(Bytes(report.keptAside) == before) << "the 50 readings' file is kept byte for byte";
  auto keptLog = report.keptAside;
  keptLog += "-wal";
  EXPECT_TRUE(Bytes(keptLog) == foreignLog) << "the log went along, untouched";
  EXPECT_EQ(j.Count(), 0);
  j.Close();
  // The kept file on its own still holds every reading.
  std::filesystem::remove(keptLog);
  // Opening the kept file as a journal of its own proves that the data was sound and that only the
  // log beside it was foreign.
  Journal kept;
  ASSERT_EQ(kept.Open(report.keptAside).state, OpenState::Opened);
  EXPECT_EQ(kept.Count(), 50);
}

// Another copy of the app holds the write lock: a delete or a save fails at once as busy, changes
// nothing, and works once the lock is gone.
TEST(JournalOnAHostileDisk, WhileAnotherCopyHoldsTheLockDeletesAndSavesFailAsBusyAndChangeNothing) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  Journal j;
  ASSERT_EQ(j.Open(file).state, OpenState::Created);
  const auto id = j.Add(Reading(1, 0, {1, 2}), nullptr);
  ASSERT_TRUE(id);
  std::string error;
  {
    // Held longer than a busy wait, so that a delete that goes on after a failed begin meets a
    // free file.
    LockHolder other(file, std::chrono::milliseconds(3000));
    EXPECT_FALSE(j.Remove(*id, &error));
    EXPECT_TRUE(j.Busy()) << error;
  }
  // Read after the block, when the other copy's lock is gone, so the entry's presence shows that
  // the refused delete was not carried out later either.
  EXPECT_TRUE(j.Get(*id)) << "the entry the screen said was not deleted is there";
  {
    LockHolder other(file, std::chrono::milliseconds(3000));
    EXPECT_FALSE(j.RemoveAll(&error));
    EXPECT_FALSE(j.Add(Reading(2, 0, {3, 4}), &error));
    EXPECT_TRUE(j.Busy()) << error;
  }
  // Still the one entry: neither the refused RemoveAll nor the refused Add left anything behind.
  // The same calls then succeed on the same Journal, without opening it again.
  EXPECT_EQ(j.Count(), 1);
  EXPECT_TRUE(j.Add(Reading(2, 0, {3, 4}), nullptr));
  EXPECT_TRUE(j.Remove(*id, nullptr));
  EXPECT_EQ(j.Count(), 1);
}

TEST(JournalOnAHostileDisk, TheJournalAndItsLogArePrivateToTheUser) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  // With 022 a file created with the usual mode would come out as 0644, so 0600 below must come
  // from the journal itself. The mask belongs to the whole process and is put back right after
  // Open.
  const mode_t old = ::umask(022);
  Journal j;
  const auto report = j.Open(file);
  ::umask(old);
  ASSERT_EQ(report.state, OpenState::Created);
  ASSERT_TRUE(j.Add(Reading(1, 0, {1, 2}), nullptr));
  EXPECT_EQ(Mode(file), "0600");
  EXPECT_EQ(Mode(dir.Path() / "journal.db-wal"), "0600");
}

// A damaged journal on a disk that takes no more bytes: it is kept aside, no new one can be
// made, and the report names the kept file; no empty journal is left behind.
TEST(JournalOnAHostileDisk, ADamagedJournalOnAFullDiskIsKeptAndNamedAndNoEmptyFileIsLeft) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  const std::string junk(5000, 'x');
  dir.Write("journal.db", junk);
  // Run in a child because the size limit and the ignored signal hold for a whole process and
  // would disturb the tests that follow.
  const std::string out = InChild([&] {
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error that the journal can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit none{0, 0};
    ::setrlimit(RLIMIT_FSIZE, &none);  // every write past a file's end fails, as on a full disk
    Journal j;
    const auto report = j.Open(file);
    // One value per line, with the reason last, so that a reason of several lines could not shift
    // the other two. The limit does not apply to pipes, so the answer still gets through.
    return std::to_string(static_cast<int>(report.state)) + "\n" + report.keptAside.string() + "\n" + report.reason;
  });
  std::istringstream lines(out);
  std::string state, kept, reason;
  std::getline(lines, state);
  std::getline(lines, kept);
  std::getline(lines, reason);
  EXPECT_EQ(state, std::to_string(static_cast<int>(OpenState::Unavailable)));
  EXPECT_EQ(kept, (dir.Path() / "journal.db.kept-1").string());
  // The reason is what a person gets to read, so it must name the kept file itself and not leave
  // that to the separate field.
  EXPECT_NE(reason.find(kept), std::string::npos) << reason;
  EXPECT_EQ(Bytes(dir.Path() / "journal.db.kept-1"), junk);
  EXPECT_FALSE(std::filesystem::exists(file)) << "an empty journal.db was left";
}

TEST(JournalOnAHostileDisk, APathLongerThanSQLiteTakesIsRefusedWithItsReason) {
  ScratchDir dir;
  auto folder = dir.Path();
  while (folder.string().size() < Journal::kMaxPathBytes) folder /= std::string(120, 'a');
  Journal j;
  // The folder alone already reaches the limit, so the path with the file name is over it by at
  // least the separator and the name.
  const auto report = j.Open(folder / "journal.db");
  EXPECT_EQ(report.state, OpenState::Unavailable);
  EXPECT_NE(report.reason.find("longer"), std::string::npos) << report.reason;
  EXPECT_NE(report.reason.find("SQLite"), std::string::npos) << report.reason;
  // Just inside the limit, it opens.
  const std::string name = "journal.db";
  auto inside = dir.Path() / "b";
  // What is left for the last folder name: the limit less the path so far, the file name and two
  // separators, one on each side of that folder.
  auto room = [&] { return Journal::kMaxPathBytes - inside.string().size() - 2 - name.size(); };
  while (room() > 240) inside /= std::string(120, 'b');
  // Each step of the loop uses 121 bytes, so a room of 241 becomes 120 and the loop stops. Once it
  // has run, the last name is 120 to 240 bytes long, within the usual 255 for one name, and fills
  // the path to the exact limit.
  inside /= std::string(room(), 'c');
  EXPECT_EQ((inside / name).string().size(), Journal::kMaxPathBytes);
  EXPECT_EQ(j.Open(inside / name).state, OpenState::Created);
}

TEST(JournalExport, AnExportMergedIntoANewJournalHoldsTheSameEntriesAndMergingAgainAddsNone) {
  ScratchDir dir;
  Journal from;
  ASSERT_EQ(from.Open(dir.Path() / "a" / "journal.db").state, OpenState::Created);
  Entry daily = Reading(5000, 0, {12});
  daily.day = "2026-12-24";
  Entry asked = Reading(200, 3, {21, 20, 19});
  asked.question = "¿Qué viene ahora? \"quoted\"\nsecond line";
  asked.note = "Écrit plus tard.";
  asked.reversed = {0, 1, 0};
  Entry byHand = Reading(400, 1, {4, 5, 6});  // its mark the only thing beside the cards
  byHand.byHand = true;
  ASSERT_TRUE(from.AddAll({Reading(100, 0, {3, 17}), Reading(300, 2, {0, 1, 2, 3, 4, 5, 77}),
                           Reading(300, 4, {5, 6, 7, 8, 9, 10, 11}), asked, byHand},
                          nullptr));
  ASSERT_TRUE(from.KeepDailyCard(daily, nullptr));
  const auto kept = from.All();
  ASSERT_EQ(kept.size(), 6u);
  // By time the entries stand as 100, 200, 300, 300, 400 and 5000, so index 4 is the one entered
  // by hand and index 3 the second of the two at 300.
  EXPECT_TRUE(kept[4].byHand && !kept[3].byHand) << "the mark is kept, and only where it was set";
  EXPECT_EQ(kept.front().when, 100) << "oldest first";

  const std::string text = journal::Exchange::Write(kept, 9999);
  std::string why;
  auto read = journal::Exchange::Read(text, &why);
  ASSERT_TRUE(read) << why;
  Journal into;
  ASSERT_EQ(into.Open(dir.Path() / "b" / "journal.db").state, OpenState::Created);
  auto merged = into.Merge(*read, &why);
  ASSERT_TRUE(merged) << why;
  EXPECT_EQ(merged->added, 6);
  EXPECT_EQ(merged->already, 0);
  // Each journal hands out its own ids, and these two are filled in different orders, so the ids
  // are set to 0 before the comparison. The copy is taken by value and the caller's entries stay
  // as they are.
  auto strip = [](std::vector<Entry> v) {
    for (auto& e : v) e.id = 0;
    return v;
  };
  EXPECT_EQ(strip(into.All()), strip(kept));
  EXPECT_EQ(into.DailyCard("2026-12-24")->cards, std::vector<int>{12}) << "still the day's card";

  // Again, and a file that overlaps: only what is new is added.
  merged = into.Merge(*read, &why);
  ASSERT_TRUE(merged) << why;
  EXPECT_EQ(merged->added, 0);
  EXPECT_EQ(merged->already, 6);
  Entry otherDay = daily;
  // Set by hand because Merge tells a daily card by its kind, and daily still has the default one:
  // KeepDailyCard did not change the caller's entry.
  otherDay.kind = Kind::DailyCard;
  otherDay.cards = {40};  // the same day's card drawn elsewhere: the kept one stays
  // The first entry is known and the second differs from it in one card only, so it is new. The
  // third loses to the day's kept card and counts as already there, which gives 1 added, 2 already
  // and 6 + 1 = 7 in all.
  merged = into.Merge({Reading(100, 0, {3, 17}), Reading(100, 0, {3, 18}), otherDay}, &why);
  ASSERT_TRUE(merged) << why;
  EXPECT_EQ(merged->added, 1);
  EXPECT_EQ(merged->already, 2);
  EXPECT_EQ(into.Count(), 7);
  EXPECT_EQ(into.DailyCard("2026-12-24")->cards, std::vector<int>{12});
}

TEST(JournalExport, AFileThatIsNoExportOrIsDamagedIsRefusedSayingWhy) {
  // The accepted text holds an unknown key on purpose. Cut in half, the same text also serves
  // below as the damaged file.
  const std::string good =
      R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 5, "deck": 1,)"
      R"( "spread": 0, "cards": [1, 2], "mood": "later versions may add this"}]})";
  std::string why;
  ASSERT_TRUE(journal::Exchange::Read(good, &why)) << why << ": keys it does not know are left aside";
  // The second text is a fragment that the refusal must contain, so the wording around it is free
  // to change.
  const struct {
    std::string text, says;
  } cases[] = {
      {"", "not JSON"},
      {good.substr(0, good.size() / 2), "not JSON"},
      {R"({"name": "settings"})", "not a journal export"},
      {R"([1, 2])", "not a journal export"},
      {R"({"format": "tarot-journal", "entries": []})", "version"},
      {R"({"format": "tarot-journal", "version": 2, "entries": []})", "newer"},
      {R"({"format": "tarot-journal", "version": 1})", "entries"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [7]})", "entry 1: not an object"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "note", "when": 1, "deck": 0,)"
       R"( "spread": 0, "cards": [1, 2]}]})",
       "kind"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": -1, "deck": 0,)"
       R"( "spread": 0, "cards": [1, 2]}]})",
       "time"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 0,)"
       R"( "spread": 0, "cards": ["1", 2]}]})",
       "card"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 0,)"
       R"( "spread": 0, "cards": []}]})",
       "cards"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "daily-card", "when": 1, "deck": 1,)"
       R"( "spread": 0, "cards": [3], "day": "24/12/2026"}]})",
       "day"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 0,)"
       R"( "spread": 0, "cards": [1, 2], "note": 5}]})",
       "note that is not a text"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 0,)"
       R"( "spread": 0, "cards": [1, 2], "reversed": [1]}]})",
       "reversed"},
      {R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 0,)"
       R"( "spread": 0, "cards": [1, 2], "byHand": 1}]})",
       "byHand"},
  };
  for (const auto& c : cases) {
    // Cleared for each case, or a message left from the one before could satisfy the check when a
    // refusal gives no reason.
    why.clear();
    EXPECT_FALSE(journal::Exchange::Read(c.text, &why)) << c.text;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.text << " -> " << why;
  }
}

TEST(JournalExport, AMergeThatMeetsAnotherCopysLockChangesNothing) {
  ScratchDir dir;
  const auto file = dir.Path() / "journal.db";
  Journal j;
  ASSERT_EQ(j.Open(file).state, OpenState::Created);
  ASSERT_TRUE(j.Add(Reading(1, 0, {1, 2}), nullptr));
  {
    LockHolder other(file, std::chrono::milliseconds(3000));
    std::string error;
    // Two new entries are offered, so a merge that saved one before it met the lock would show in
    // the count below. Merge stores all of them or none.
    EXPECT_FALSE(j.Merge({Reading(2, 0, {3, 4}), Reading(3, 0, {5, 6})}, &error));
    EXPECT_TRUE(j.Busy()) << error;
  }
  EXPECT_EQ(j.Count(), 1);
}
