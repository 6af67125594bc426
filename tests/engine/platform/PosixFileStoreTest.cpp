// Saves and reads on a real disk, against what another local user or a second copy of the app can
// leave in the config folder: planted symlinks, FIFOs, saves at the same moment, killed saves.
#include "engine/core/Settings.h"
#include "engine/platform/posix/PosixFileStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {
class PosixFileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/tarot-store-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    fs::create_directories(root_ / "config");
    file_ = root_ / "config" / "settings.json";
  }
  void TearDown() override { fs::remove_all(root_); }
  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::vector<std::string> FolderNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_ / "config")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path root_, file_;
  PosixFileStore store_;
};

// Another user who can write to the folder (or a stale link) plants a symlink where the save puts
// its temporary file or the file itself: the save never writes through it.
TEST_F(PosixFileStoreTest, ASaveNeverWritesThroughAPlantedSymlink) {
  const struct {
    const char* name;
    const char* link;  // in the config folder
    bool targetExists;
  } cases[] = {
      {"the old fixed temporary name", "settings.json.tmp", true},
      {"the old temporary name, dangling (would create a file elsewhere)", "settings.json.tmp", false},
      {"a temporary name of the new form", "settings.json.tmp-aaaaaaaa", true},
      {"the file itself", "settings.json", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(root_ / "config");
    fs::create_directories(root_ / "config");
    const fs::path victim = root_ / "victim";
    fs::remove(victim);
    if (c.targetExists) std::ofstream(victim) << "the victim's dotfile";
    fs::create_symlink(victim, root_ / "config" / c.link);
    std::string error;
    ASSERT_TRUE(store_.WriteAtomically(file_, "{\"Idioma\": 2}\n", &error)) << error;
    if (c.targetExists) {
      EXPECT_EQ(Contents(victim), "the victim's dotfile");
    } else {
      EXPECT_FALSE(fs::exists(victim));
    }
    EXPECT_EQ(fs::symlink_status(file_).type(), fs::file_type::regular);
    EXPECT_EQ(Contents(file_), "{\"Idioma\": 2}\n");
    EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
}

// A save killed before its rename leaves its temporary file; the next save clears such leftovers
// (regular files only), so the folder does not fill up.
TEST_F(PosixFileStoreTest, LeftoversOfKilledSavesAreRemovedByTheNextSave) {
  std::ofstream(root_ / "config" / "settings.json.tmp-killed01") << "{\"Idi";
  std::ofstream(root_ / "config" / "consent.json") << "{}";
  std::string error;
  ASSERT_TRUE(store_.WriteAtomically(file_, "{}\n", &error)) << error;
  EXPECT_EQ(FolderNames(), (std::vector<std::string>{"consent.json", "settings.json"}));
}

// A FIFO (or another non-regular file) in place of a settings file: reading must neither block
// waiting for a writer nor read a stream. The read runs in a child with a watchdog, so a blocking
// open fails the test instead of hanging it.
TEST_F(PosixFileStoreTest, AFifoOrAFolderInPlaceOfTheFileIsRefusedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(file_.c_str(), 0600), 0);
  fs::create_directories(root_ / "config" / "consent.json");
  for (const fs::path& p : {file_, root_ / "config" / "consent.json"}) {
    SCOPED_TRACE(p.filename().string());
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::alarm(20);  // a watchdog only: a working read returns at once
      std::string error;
      auto text = store_.Read(p, &error);
      _exit(!text && error == "not a regular file" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the read blocked";
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  // The settings store reads such a file as "cannot be read": it is left as it is.
  Settings::Open(store_, file_);
  Settings::SetInt("Idioma", 1);
  Settings::Flush();
  Settings::Close();
  EXPECT_EQ(fs::symlink_status(file_).type(), fs::file_type::fifo);
  EXPECT_FALSE(fs::exists(root_ / "config" / "settings.json.bak"));
}

// Copies of the app on one config folder, saving as fast as they can while another reads: every
// read finds a whole file of one save. With one shared temporary name, saves emptied the file.
TEST_F(PosixFileStoreTest, CopiesSavingAtOnceNeverLeaveAnEmptyOrMixedFile) {
  constexpr int kWriters = 4, kSaves = 30;
  std::string error;
  ASSERT_TRUE(store_.WriteAtomically(file_, Settings::Serialise({{"w", -1}, {"n", 0}, {"m", 0}}), &error)) << error;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      PosixFileStore store;
      for (int n = 1; n <= kSaves; ++n) {
        std::string why;
        // A large value list, so that a save takes more than one write call.
        std::map<std::string, std::int32_t> values{{"w", w}, {"n", n}, {"m", n}};
        for (int k = 0; k < 200; ++k) values["pad" + std::to_string(k)] = n;
        if (!store.WriteAtomically(file_, Settings::Serialise(values), &why)) _exit(2);
      }
      _exit(0);
    }
    writers.push_back(pid);
  }
  int reads = 0, bad = 0;
  std::string firstBad;
  for (int running = kWriters; running > 0;) {
    std::string why;
    auto text = store_.Read(file_, &why);
    auto parsed = text ? Settings::Parse(*text, &why) : std::nullopt;
    ++reads;
    if (!parsed || parsed->at("n") != parsed->at("m")) {
      if (bad++ == 0) firstBad = text ? "\"" + text->substr(0, 60) + "\": " + why : why;
    }
    int status = 0;
    while (::waitpid(-1, &status, WNOHANG) > 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed to save";
      --running;
    }
  }
  EXPECT_EQ(bad, 0) << "of " << reads << " reads; first: " << firstBad;
  EXPECT_EQ(FolderNames(), std::vector<std::string>{"settings.json"}) << "no temporary file is left behind";
}
}  // namespace
