// The index of files that arrive on demand: a good one read whole, a faulty one refused with the
// reason, none at all an empty list; --check's size check of the listed files that are there.
#include "engine/platform/OnDemandIndex.h"
#include "engine/platform/posix/PosixFileStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Each test gets a fresh folder holding only an empty cards subfolder, so a test that writes no
// index starts with none.
class OnDemandIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same moment out of each other's folder,
    // which TearDown deletes whole.
    dir_ = fs::temp_directory_path() / ("ondemand-index-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "cards");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read. It truncates an earlier file but creates no folders: the parent of rel must exist.
  void Write(const fs::path& rel, const std::string& text) { std::ofstream(dir_ / rel, std::ios::binary) << text; }
  fs::path dir_;
  PosixFileStore store_;
  // 63 zeros and an "f" make 64 lowercase hex digits, the form the index accepts, so a faulty case
  // using it is refused for something else.
  const std::string digest_ = std::string(63, '0') + "f";
};

TEST_F(OnDemandIndexTest, ReadsEveryEntryAndNoIndexIsAnEmptyList) {
  std::string why;
  auto none = ReadOnDemandIndex(store_, dir_, &why);
  ASSERT_TRUE(none.has_value()) << why;
  EXPECT_TRUE(none->empty());
  // Neither listed file is created here, and an entry of size 0 is accepted: reading the index
  // does not depend on the files being there.
  Write(kOnDemandIndexFile, R"({"files": [{"path": "cards/00.png", "size": 12, "sha256": ")" + digest_ +
                                R"("}, {"path": "ads/a.png", "size": 0, "sha256": ")" + digest_ + R"("}]})");
  auto index = ReadOnDemandIndex(store_, dir_, &why);
  ASSERT_TRUE(index.has_value()) << why;
  ASSERT_EQ(index->size(), 2u);
  EXPECT_EQ((*index)[0].path, "cards/00.png");
  EXPECT_EQ((*index)[0].size, 12u);
  EXPECT_EQ((*index)[0].sha256, digest_);
  EXPECT_EQ((*index)[1].path, "ads/a.png");
}

TEST_F(OnDemandIndexTest, RefusesAFaultyIndexSayingWhy) {
  // Each text is paired with a fragment its reason must contain. The 64 capital A's have the right
  // length, so only their case is at fault, while "ABC" is also too short.
  const struct {
    std::string text, says;
  } cases[] = {
      {"not json", kOnDemandIndexFile},
      {R"({"files": {}})", "\"files\" list"},
      {R"([])", "\"files\" list"},
      {R"({"files": [{"path": "../x.png", "size": 1, "sha256": ")" + digest_ + R"("}]})", "inside the assets"},
      {R"({"files": [{"path": "/etc/x", "size": 1, "sha256": ")" + digest_ + R"("}]})", "inside the assets"},
      {R"({"files": [{"path": "a.png", "size": -1, "sha256": ")" + digest_ + R"("}]})", "a.png needs a \"size\""},
      {R"({"files": [{"path": "a.png", "size": 1, "sha256": "ABC"}]})", "a.png needs a \"sha256\""},
      {R"({"files": [{"path": "a.png", "size": 1, "sha256": ")" + std::string(64, 'A') + R"("}]})", "lowercase"},
      {R"({"files": [3]})", "an object"},
  };
  for (const auto& c : cases) {
    Write(kOnDemandIndexFile, c.text);
    std::string why;
    EXPECT_FALSE(ReadOnDemandIndex(store_, dir_, &why).has_value()) << c.text;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.text << " -> " << why;
  }
}

// A pipe (which would wait for a writer forever) or a link to an endless device under the index's
// name: refused at once, nothing read. Run in a child that an alarm ends, should it ever wait.
TEST_F(OnDemandIndexTest, APipeOrADeviceUnderTheNameIsRefusedWithoutReadingIt) {
  const struct {
    const char* what;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir_ / kOnDemandIndexFile;
    // Removes what the previous case left, as mkfifo and create_symlink both fail on an existing
    // name; for a link, only the link goes, not the device.
    fs::remove(file);
    c.make(file);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(5);
      // Caps the child's address space at 2^30 bytes (1 GiB), so reading the endless device would
      // run out of memory in the child and not exhaust the machine.
      rlimit memory{std::size_t{1} << 30, std::size_t{1} << 30};
      ::setrlimit(RLIMIT_AS, &memory);
      std::string why;
      const bool refused = !ReadOnDemandIndex(store_, dir_, &why).has_value() && !why.empty();
      ::_exit(refused ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by the alarm was killed by a signal and did not exit, so WIFEXITED is false.
    EXPECT_TRUE(WIFEXITED(status)) << "the read never ended (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not refused";
  }
}

TEST_F(OnDemandIndexTest, TheCheckFindsAListedFileOfAnotherSize) {
  Write("cards/00.png", "12 bytes....");
  Write("cards/01.png", "short");
  std::vector<std::string> faults;
  // The first file has exactly 12 bytes, the second 5 where 12 are listed, and the third is
  // absent, so one fault is expected.
  CheckOnDemandFiles(dir_, {{"cards/00.png", 12, digest_}, {"cards/01.png", 12, digest_}, {"cards/02.png", 7, digest_}},
                     faults);
  ASSERT_EQ(faults.size(), 1u) << "a file not there yet is no fault: it arrives later";
  EXPECT_NE(faults[0].find("cards/01.png is 5 bytes"), std::string::npos) << faults[0];
}
}  // namespace
