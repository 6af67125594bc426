#include "ServiceTestSupport.h"
#include "services/journal/Journal.h"
#include "services/journal/Schema.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <sstream>

using journal::Entry;
using journal::Journal;
using journal::Kind;
using journal::OpenState;
using service_tests::ScratchDir;

namespace {
Entry Reading(std::int64_t when, int spread, std::vector<int> cards) {
  Entry e;
  e.when = when;
  e.deck = 1;
  e.spread = spread;
  e.cards = std::move(cards);
  return e;
}

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first version's file exactly as that version wrote it, independent of Schema.
void WriteVersion1(const std::filesystem::path& file) {
  journal::Connection c;
  std::string error;
  ASSERT_TRUE(c.Open(file.string(), true, &error)) << error;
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

TEST(Journal, KeepsReadingsAcrossReopeningNewestFirstAndDeletesThem) {
  ScratchDir dir;
  const auto file = dir.Path() / "tarot" / "journal.db";
  std::vector<std::int64_t> ids;
  {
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
  EXPECT_EQ(all[1].id, ids[1]);
  EXPECT_EQ(all[2].id, ids[2]);
  EXPECT_EQ(all[3].id, ids[0]);
  EXPECT_EQ(all[1].cards, (std::vector<int>{0, 1, 2, 3, 4, 5, 77})) << "position order kept";
  EXPECT_EQ(all[1].spread, 2);
  EXPECT_EQ(all[1].deck, 1);
  EXPECT_EQ(all[1].kind, Kind::Reading);
  EXPECT_EQ(j.Get(ids[2]), all[2]);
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
  EXPECT_EQ(all[0].cards, (std::vector<int>{70, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(all[1].cards, (std::vector<int>{4, 9, 21}));
  EXPECT_EQ(all[1].kind, Kind::Reading);
  EXPECT_TRUE(all[1].day.empty());
  // What version 2 added works on the migrated file.
  Entry daily = Reading(3000, 0, {12});
  daily.day = "2026-12-24";
  ASSERT_TRUE(j.KeepDailyCard(daily, nullptr));
  EXPECT_EQ(j.Count(), 3);
  j.Close();
  journal::Connection c;
  ASSERT_TRUE(c.Open(file.string(), false, nullptr));
  EXPECT_EQ(c.QueryInt("PRAGMA user_version", -1), journal::Schema::kVersion);
  EXPECT_EQ(c.QueryText("PRAGMA journal_mode"), "wal");
}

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
           std::vector<Entry> many(400, Reading(5, 2, {1, 2, 3, 4, 5, 6, 7}));
           j.AddAll(many, nullptr);
         }
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
       },
       false},
      {"another program's database under the name",
       [](auto& f) {
         journal::Connection c;
         c.Open(f.string(), true, nullptr);
         c.Exec("CREATE TABLE notes (t TEXT); PRAGMA user_version = 2;", nullptr);
       },
       false},
      {"another program's database without a version",
       [](auto& f) {
         journal::Connection c;
         c.Open(f.string(), true, nullptr);
         c.Exec("CREATE TABLE readings (t TEXT);", nullptr);
       },
       false},
      {"a journal of a newer version",
       [](auto& f) {
         journal::Connection c;
         c.Open(f.string(), true, nullptr);
         c.Exec("CREATE TABLE readings (id INTEGER PRIMARY KEY); PRAGMA user_version = 9;", nullptr);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir;
    const auto file = dir.Path() / "journal.db";
    c.make(file);
    const std::string before = Bytes(file);
    Journal j;
    auto report = j.Open(file);
    ASSERT_EQ(report.state, OpenState::Replaced) << report.reason;
    EXPECT_FALSE(report.reason.empty());
    EXPECT_EQ(report.newerVersion, c.newer);
    EXPECT_EQ(report.keptAside, dir.Path() / "journal.db.kept-1");
    EXPECT_TRUE(Bytes(report.keptAside) == before) << "kept as it was";
    EXPECT_EQ(j.Count(), 0);
    EXPECT_TRUE(j.Add(Reading(1, 0, {1, 2}), nullptr));
    j.Close();
    // The kept file is never overwritten by a second bad file.
    std::ofstream(file, std::ios::binary) << "junk";
    auto again = Journal().Open(file);
    EXPECT_EQ(again.state, OpenState::Replaced);
    EXPECT_EQ(again.keptAside, dir.Path() / "journal.db.kept-2");
    EXPECT_TRUE(Bytes(report.keptAside) == before);
  }
}

TEST(Journal, AFolderThatCannotBeMadeLeavesTheJournalUnavailableNotBroken) {
  ScratchDir dir;
  dir.Write("blocker", "a file where the folder should be");
  Journal j;
  auto report = j.Open(dir.Path() / "blocker" / "tarot" / "journal.db");
  EXPECT_EQ(report.state, OpenState::Unavailable);
  EXPECT_NE(report.reason.find("blocker"), std::string::npos) << report.reason;
  std::string error;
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
    Journal j;
    if (j.Open(file).state != OpenState::Created) ::_exit(3);
    for (int i = 0;; ++i) {
      auto id = j.Add(Reading(i, 2, {i % 78, 1, 2, 3, 4, 5, 6}), nullptr);
      if (!id) ::_exit(4);
      std::int64_t v = *id;
      if (::write(pipefd[1], &v, sizeof v) != sizeof v) ::_exit(5);
    }
  }
  ::close(pipefd[1]);
  std::vector<std::int64_t> finished;
  std::int64_t v = 0;
  while (finished.size() < 40 && ::read(pipefd[0], &v, sizeof v) == sizeof v) finished.push_back(v);
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (::read(pipefd[0], &v, sizeof v) == sizeof v) finished.push_back(v);
  ::close(pipefd[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
  ASSERT_GE(finished.size(), 40u);

  Journal j;
  auto report = j.Open(file);
  ASSERT_EQ(report.state, OpenState::Opened) << report.reason;
  EXPECT_GE(j.Count(), static_cast<std::int64_t>(finished.size()));
  EXPECT_LE(j.Count(), static_cast<std::int64_t>(finished.size()) + 1) << "at most the save under way";
  for (auto id : finished) {
    auto e = j.Get(id);
    ASSERT_TRUE(e) << "saved reading " << id << " lost";
    EXPECT_EQ(e->cards.size(), 7u);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "journal.db.kept-1"));
}

TEST(Journal, ThousandsOfEntriesPageNewestFirst) {
  ScratchDir dir;
  Journal j;
  j.Open(dir.Path() / "journal.db");
  std::vector<Entry> many;
  for (int i = 0; i < 5000; ++i) many.push_back(Reading(i, i % 5, {i % 78, (i + 1) % 78}));
  ASSERT_TRUE(j.AddAll(many, nullptr));
  EXPECT_EQ(j.Count(), 5000);
  auto first = j.Newest(0, 12);
  ASSERT_EQ(first.size(), 12u);
  EXPECT_EQ(first.front().when, 4999);
  auto last = j.Newest(4995, 12);
  ASSERT_EQ(last.size(), 5u) << "the last page is short";
  EXPECT_EQ(last.back().when, 0);
  for (std::size_t k = 1; k < last.size(); ++k) EXPECT_EQ(last[k].when, last[k - 1].when - 1);
}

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
  auto kept = j.KeepDailyCard(morning, nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->kind, Kind::DailyCard);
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
  EXPECT_EQ(j.DailyCard("2026-12-24")->id, kept->id);
}

TEST(Journal, CardListsReadBackOrAreRefused) {
  EXPECT_EQ(Journal::CardsText({4, 0, 77}), "4,0,77");
  struct Case {
    const char* text;
    std::optional<std::vector<int>> cards;
  };
  const Case cases[] = {{"", std::vector<int>{}}, {"5", std::vector<int>{5}}, {"4,0,77", std::vector<int>{4, 0, 77}},
                        {"4,,7", std::nullopt},   {"4,", std::nullopt},       {",4", std::nullopt},
                        {"4;7", std::nullopt},    {"x", std::nullopt},        {"99999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(Journal::ParseCards(c.text), c.cards) << c.text;
}
