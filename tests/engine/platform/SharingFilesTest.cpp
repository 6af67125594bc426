// Files a share or an export makes: always new, created exclusively under the next free name, never
// through a link planted at the name (even while the picture is being drawn), one file each for
// copies of the app saving at the same moment, and nothing left by a failed write.
#include "engine/platform/posix/NewFile.h"
#include "engine/platform/sdl/SdlSharing.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {
class SharingFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tarot-sharing-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::ofstream(dir_ / "victim") << "someone else's file";
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
};
}  // namespace

TEST_F(SharingFilesTest, APictureIsNeverWrittenThroughALinkPlantedAtItsNameWhileItIsDrawn) {
  SdlSharing sharing(testing_support::AssetsDir(), FontFiles{});
  std::string problem;
  const auto saved = sharing.SavePicture(
      200, [](Graphics&) { return 100.0f; },
      [&](Graphics& g) {
        // Another program plants links at this minute's names while the picture is drawn.
        fs::create_symlink(dir_ / "victim", dir_ / "tarot-20261224-2315.png");
        g.FillRect({0, 0, 200, 100}, Rgba{200, 10, 10, 255});
      },
      dir_, "tarot-20261224-2315", &problem);
  ASSERT_TRUE(saved) << problem;
  EXPECT_EQ(*saved, dir_ / "tarot-20261224-2315-2.png");
  EXPECT_EQ(Bytes(dir_ / "victim"), "someone else's file");
  EXPECT_TRUE(fs::is_symlink(dir_ / "tarot-20261224-2315.png"));
  EXPECT_EQ(Bytes(*saved).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(SharingFilesTest, CopiesSavingAtTheSameMomentEachGetAFileOfTheirOwn) {
  constexpr int kCopies = 8;
  std::vector<std::optional<fs::path>> made(kCopies);
  std::vector<std::thread> copies;
  for (int k = 0; k < kCopies; ++k)
    copies.emplace_back([&, k] {
      made[static_cast<std::size_t>(k)] =
          WriteNewFile(dir_, "tarot-journal-20261224-2315", "json", "copy " + std::to_string(k), 0600, nullptr);
    });
  for (auto& t : copies) t.join();
  std::set<fs::path> names;
  for (int k = 0; k < kCopies; ++k) {
    const auto& p = made[static_cast<std::size_t>(k)];
    ASSERT_TRUE(p);
    names.insert(*p);
    EXPECT_EQ(Bytes(*p), "copy " + std::to_string(k)) << "each file holds its own copy's data";
    EXPECT_EQ(fs::status(*p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kCopies));
  EXPECT_TRUE(names.count(dir_ / "tarot-journal-20261224-2315.json"));
  EXPECT_TRUE(names.count(dir_ / "tarot-journal-20261224-2315-8.json"));
}

TEST_F(SharingFilesTest, AFailedWriteSaysWhyAndLeavesNoFile) {
  std::string problem;
  EXPECT_FALSE(WriteNewFile(dir_ / "missing", "x", "json", "data", 0600, &problem));
  EXPECT_NE(problem.find("missing"), std::string::npos) << problem;
  // A disk that takes no more bytes.
  const auto before = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  rlimit full = limit;
  full.rlim_cur = 0;
  ::setrlimit(RLIMIT_FSIZE, &full);
  problem.clear();
  const auto saved = WriteNewFile(dir_, "x", "json", "data", 0600, &problem);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, before);
  EXPECT_FALSE(saved);
  EXPECT_FALSE(problem.empty());
  EXPECT_FALSE(fs::exists(dir_ / "x.json"));
}
