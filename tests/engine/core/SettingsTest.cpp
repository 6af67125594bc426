// The settings store: deferred, batched saves; defaults and a kept copy for every kind of bad file;
// and a writer killed at random moments that must leave the old or the new file on disk.
#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/platform/posix/PosixFileStore.h"
#include "support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

using namespace engine;

namespace {
constexpr const char* kFile = "/mem/settings.json";

class SettingsTest : public testing_support::EngineTest {
 protected:
  // Reopens the store on `text` as the file's content (nullopt: no file).
  void Reopen(const std::optional<std::string>& text) {
    Settings::Close();
    files_.files.clear();
    if (text) files_.files[kFile] = *text;
    files_.writes = 0;
    capture_->Clear();
    Settings::Open(files_, kFile);
  }
  std::map<std::string, std::int32_t> Saved() {
    std::string error;
    auto parsed = Settings::Parse(files_.files.at(kFile), &error);
    EXPECT_TRUE(parsed) << error;
    return parsed.value_or(std::map<std::string, std::int32_t>{});
  }
};

TEST_F(SettingsTest, SetIntNeverWritesInsideTheCallAndAFrameSavesOnceAtMost) {
  struct Fiddler : Component {
    int step = 0;
    void OnFrame() override {
      if (step >= 3) return;
      ++step;
      for (int k = 0; k < 5; ++k) Settings::SetInt("key" + std::to_string(k), step * 10 + k);
    }
  };
  Reopen(std::nullopt);
  Settings::SetInt("outside", 1);
  Settings::SetInt("outside", 2);
  EXPECT_EQ(files_.writes, 0);
  EXPECT_TRUE(Settings::Dirty());
  EXPECT_EQ(Settings::GetInt("outside"), 2);  // readable before it is saved

  AddScene("A", [](Scene& s) { s.CreateObject("f").Add<Fiddler>(); });
  Load("A");
  EXPECT_EQ(files_.writes, 0);
  for (int frame = 1; frame <= 3; ++frame) {
    Frames(1);
    EXPECT_EQ(files_.writes, frame) << "frame " << frame;
  }
  Frames(5);  // nothing changes any more
  EXPECT_EQ(files_.writes, 3);
  EXPECT_FALSE(Settings::Dirty());
  auto saved = Saved();
  EXPECT_EQ(saved.at("outside"), 2);
  EXPECT_EQ(saved.at("key4"), 34);
}

TEST_F(SettingsTest, MissingFileReadsAsDefaultsQuietlyAndWritesNothing) {
  Reopen(std::nullopt);
  EXPECT_EQ(Settings::GetInt("volume", 7), 7);
  EXPECT_FALSE(Settings::Has("volume"));
  Frames(3);
  EXPECT_TRUE(LoggedErrors().empty());
  EXPECT_EQ(files_.writes, 0);
  EXPECT_TRUE(files_.files.empty());
}

TEST_F(SettingsTest, HasTellsStoredKeysFromFallbacks) {
  Reopen(R"({"volume": 4, "zero": 0})");
  EXPECT_TRUE(Settings::Has("volume"));
  EXPECT_TRUE(Settings::Has("zero"));
  EXPECT_EQ(Settings::GetInt("zero", 9), 0);  // stored 0 is not the fallback
  EXPECT_FALSE(Settings::Has("other"));
  Settings::SetInt("other", 1);
  EXPECT_TRUE(Settings::Has("other"));
  EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(SettingsTest, AFailedSaveIsLoggedOncePerKindKeptInMemoryAndTriedAgainAtTheNextChange) {
  Reopen(std::nullopt);
  files_.failWrites = true;
  files_.writeError = "cannot write: No space left on device";
  Settings::SetInt("volume", 3);
  Frames(30);  // not one line a frame, and no save attempt a frame either
  EXPECT_FALSE(Settings::Dirty());
  EXPECT_EQ(Settings::GetInt("volume"), 3);
  ASSERT_EQ(LoggedErrors().size(), 1u);
  EXPECT_NE(LoggedErrors()[0].find("No space left on device"), std::string::npos) << LoggedErrors()[0];
  EXPECT_NE(LoggedErrors()[0].find(kFile), std::string::npos) << LoggedErrors()[0];

  Settings::SetInt("volume", 4);  // tried again, fails the same way: nothing new to say
  Frames(3);
  EXPECT_EQ(LoggedErrors().size(), 1u);
  files_.writeError = "cannot create the temporary file: Read-only file system";
  Settings::SetInt("volume", 5);  // another kind of failure is told once too
  Frames(3);
  ASSERT_EQ(LoggedErrors().size(), 2u);
  EXPECT_NE(LoggedErrors()[1].find("Read-only file system"), std::string::npos);
  EXPECT_TRUE(files_.files.empty());

  files_.failWrites = false;
  Settings::SetInt("volume", 6);
  Frames(1);
  EXPECT_EQ(Saved().at("volume"), 6);
  EXPECT_EQ(LoggedErrors().size(), 2u);
}

// A file that exists but cannot be read (an I/O error, no permission, a root-owned file left by a
// run with sudo, a FIFO) may hold a good choice: it is left exactly as it is, nothing is saved over
// it in this run (the start-up screen saves the default language), and that is said once.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
  for (const char* reason :
       {"cannot read: Input/output error", "cannot open: Permission denied", "not a regular file"}) {
    SCOPED_TRACE(reason);
    Settings::Close();
    files_.files.clear();
    files_.files[kFile] = R"({"volume": 2})";
    files_.unreadable = {{kFile, reason}};
    capture_->Clear();
    files_.writes = 0;
    Settings::Open(files_, kFile);
    EXPECT_EQ(Settings::GetInt("volume", 7), 7);
    Settings::SetInt("volume", 1);
    Frames(3);
    Settings::SetInt("volume", 0);
    Frames(3);
    EXPECT_EQ(Settings::GetInt("volume", 7), 0) << "the change holds for this run";
    EXPECT_EQ(files_.writes, 0);
    EXPECT_EQ(files_.files.at(kFile), R"({"volume": 2})");
    EXPECT_EQ(files_.files.count(std::string(kFile) + ".bak"), 0u);
    ASSERT_EQ(LoggedErrors().size(), 1u);
    EXPECT_NE(LoggedErrors()[0].find(reason), std::string::npos) << LoggedErrors()[0];
    EXPECT_NE(LoggedErrors()[0].find("leaving the file as it is"), std::string::npos) << LoggedErrors()[0];
  }
  files_.unreadable.clear();
}

TEST_F(SettingsTest, SerialiseAndParseRoundTripTheWholeIntRange) {
  std::map<std::string, std::int32_t> values{{"min", std::numeric_limits<std::int32_t>::min()},
                                             {"max", std::numeric_limits<std::int32_t>::max()},
                                             {"quote\"and\\slash", -1},
                                             {"ñandú", 0}};
  std::string error;
  auto back = Settings::Parse(Settings::Serialise(values), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, values);
}

// --- bad files ------------------------------------------------------------------------------------

struct BadFile {
  const char* name;
  std::string text;
  const char* reason;  // part of the report
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }
};

std::string HugeButValid() {
  std::string s = "{\"volume\": 1";
  for (int i = 0; s.size() <= Settings::kMaxFileBytes; ++i) s += ", \"k" + std::to_string(i) + "\": 0";
  return s + "}";
}

class SettingsBadFileTest : public SettingsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SettingsBadFileTest, ReadsAsDefaultsIsReportedAndIsKeptAsideBeforeTheNextSave) {
  const BadFile& c = GetParam();
  Reopen(c.text);
  // Defaults, not a part of the file: "volume" is valid in several of these files.
  EXPECT_EQ(Settings::GetInt("volume", 7), 7);
  EXPECT_FALSE(Settings::Has("volume"));
  ASSERT_EQ(LoggedErrors().size(), 1u);
  EXPECT_NE(LoggedErrors()[0].find(kFile), std::string::npos) << LoggedErrors()[0];
  EXPECT_NE(LoggedErrors()[0].find(c.reason), std::string::npos) << LoggedErrors()[0];

  // Nothing moves until something is saved.
  Frames(2);
  EXPECT_EQ(files_.files.at(kFile), c.text);
  EXPECT_EQ(files_.files.count(std::string(kFile) + ".bak"), 0u);

  Settings::SetInt("volume", 3);
  Frames(1);
  ASSERT_EQ(files_.files.count(std::string(kFile) + ".bak"), 1u);
  EXPECT_EQ(files_.files.at(std::string(kFile) + ".bak"), c.text);
  EXPECT_EQ(Saved(), (std::map<std::string, std::int32_t>{{"volume", 3}}));

  // The next save replaces the good file only; the kept copy stays as it was.
  Settings::SetInt("volume", 4);
  Frames(1);
  EXPECT_EQ(files_.files.at(std::string(kFile) + ".bak"), c.text);
  EXPECT_EQ(LoggedErrors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsBadFileTest,
    ::testing::Values(BadFile{"ZeroLength", "", "empty"}, BadFile{"Truncated", "{\"volume\": 1", "not valid JSON"},
                      BadFile{"Garbage", std::string("\x89PNG\0\0\x01", 7), "not valid JSON"},
                      BadFile{"TrailingJunk", "{\"volume\": 1} x", "not valid JSON"},
                      BadFile{"NotAnObject", "[1, 2, 3]", "not a JSON object"},
                      BadFile{"BareNumber", "5", "not a JSON object"},
                      BadFile{"Text", R"({"volume": 1, "name": "loud"})", "not an integer"},
                      BadFile{"Fraction", R"({"volume": 1.5})", "not an integer"},
                      BadFile{"Bool", R"({"volume": true})", "not an integer"},
                      BadFile{"Null", R"({"volume": null})", "not an integer"},
                      BadFile{"NestedObject", R"({"volume": 1, "more": {"a": 1}})", "not an integer"},
                      BadFile{"AboveInt32", R"({"volume": 2147483648})", "out of range"},
                      BadFile{"BelowInt32", R"({"volume": -2147483649})", "out of range"},
                      // Unsigned 64-bit values must not wrap round into the int range.
                      BadFile{"MaxUnsigned64", R"({"volume": 18446744073709551615})", "out of range"},
                      BadFile{"WrapsToIntMin", R"({"volume": 18446744071562067968})", "out of range"},
                      BadFile{"Huge", HugeButValid(), "larger than"},
                      BadFile{"DeepObjects", R"({"a": {"b": {"c": {"d": {"e": 1}}}}})", "nesting"},
                      BadFile{"DeepArrays", std::string(30000, '[') + std::string(30000, ']'), "nesting"}),
    [](const auto& p) { return std::string(p.param.name); });

// --- a writer killed at random moments -----------------------------------------------------------

// Every save holds "n" and kCompanions copies of it, so a file mixing two saves would show.
constexpr int kCompanions = 60;

[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportFd) {
  PosixFileStore store;
  Settings::Open(store, file);
  std::int32_t n = Settings::GetInt("n", -1);
  if (n < 0) _exit(3);
  // Ready: the parent's random pause starts now, so it falls among saves, not in fork and open.
  const std::int32_t ready = -1;
  if (::write(reportFd, &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) _exit(5);
  for (;;) {
    ++n;
    Settings::SetInt("n", n);
    for (int k = 0; k < kCompanions; ++k) Settings::SetInt("c" + std::to_string(k), n);
    if (!Settings::Flush()) _exit(4);
    // Told only after the save returned: the file holds this value or (killed before the report
    // went out) the next one.
    if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
  }
}

TEST(SettingsCrashTest, WriterKilledAtRandomMomentsLeavesTheOldOrTheNewFile) {
  char pattern[] = "/tmp/tarot-settings-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern, file = dir / "settings.json";
  PosixFileStore store;
  {
    std::map<std::string, std::int32_t> first{{"n", 0}};
    for (int k = 0; k < kCompanions; ++k) first["c" + std::to_string(k)] = 0;
    std::string error;
    ASSERT_TRUE(store.WriteAtomically(file, Settings::Serialise(first), &error)) << error;
  }
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // The kill lands after 0 or 1 whole saves, then somewhere inside the next one: the pause is a
  // random part of a save's measured duration, so every step of a save is hit whatever the disk's
  // speed.
  std::uniform_int_distribution<int> savesFirst(0, 1);
  std::uniform_real_distribution<double> partOfASave(0.0, 1.0);
  double saveMicros = 1500;

  std::int32_t known = 0;
  constexpr int kKills = 1000;
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveForever(file, fds[1]);
    }
    ::close(fds[1]);
    std::int32_t v = 0;
    ASSERT_EQ(::read(fds[0], &v, sizeof v), static_cast<ssize_t>(sizeof v)) << "writer did not start";
    ASSERT_EQ(v, -1);
    std::int32_t lastReported = known;
    const int wanted = savesFirst(rng);
    auto since = std::chrono::steady_clock::now();
    for (int i = 0; i < wanted; ++i) {
      ASSERT_EQ(::read(fds[0], &v, sizeof v), static_cast<ssize_t>(sizeof v)) << "writer stopped";
      lastReported = v;
      auto now = std::chrono::steady_clock::now();
      saveMicros = 0.9 * saveMicros + 0.1 * std::chrono::duration<double, std::micro>(now - since).count();
      since = now;
    }
    ::usleep(static_cast<useconds_t>(partOfASave(rng) * saveMicros));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with " << WEXITSTATUS(status) << " at kill " << kill;
    while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) lastReported = v;
    ::close(fds[0]);

    std::string error;
    auto text = store.Read(file, &error);
    ASSERT_TRUE(text) << "kill " << kill << ": " << error;
    auto parsed = Settings::Parse(*text, &error);
    ASSERT_TRUE(parsed) << "kill " << kill << ": torn file: " << error << "\n" << *text;
    std::int32_t n = parsed->at("n");
    ASSERT_TRUE(n == lastReported || n == lastReported + 1)
        << "kill " << kill << ": file holds " << n << ", last save reported " << lastReported;
    for (int k = 0; k < kCompanions; ++k) ASSERT_EQ(parsed->at("c" + std::to_string(k)), n) << "kill " << kill;
    known = n;
  }
  std::filesystem::remove_all(dir);
}
}  // namespace
