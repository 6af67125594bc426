/*
 * Checks that LibraryQuiet holds back stderr output while it is active and lets it through again
 * afterwards. The fixture swaps the stderr descriptor for a temporary file, and the tests read
 * back what got past the hold. They write both through stdio and straight to the descriptor, so
 * stdio is flushed before each swap and each read.
 */
#include "engine/platform/posix/LibraryQuiet.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>

namespace engine {
namespace {
// Points this process's stderr at a temporary file for the test, so what reaches "the terminal"
// can be read back.
class LibraryQuietTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sends text still buffered to the real stderr; after the swap it would land in the temporary
    // file.
    std::fflush(stderr);
    terminal_ = std::tmpfile();
    ASSERT_NE(terminal_, nullptr);
    saved_ = dup(STDERR_FILENO);
    ASSERT_GE(dup2(fileno(terminal_), STDERR_FILENO), 0);
  }
  void TearDown() override {
    // Flushed before the descriptor is put back, so leftovers of the test do not reach the real
    // stderr.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::fclose(terminal_);
    // The switch is static and would otherwise carry over into the next test.
    LibraryQuiet::ShowLibraryOutput(false);
  }
  std::string Terminal() {
    std::fflush(stderr);
    std::string text;
    // dup2 shares the file offset with stderr, so this moves the write position too; reading to
    // the end puts it back.
    std::rewind(terminal_);
    char buf[512];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, terminal_)) > 0;) text.append(buf, n);
    return text;
  }
  // As a library does: straight to the descriptor, past stdio.
  static void LibraryPrints(const std::string& s) {
    ASSERT_EQ(write(STDERR_FILENO, s.data(), s.size()), static_cast<ssize_t>(s.size()));
  }

  std::FILE* terminal_ = nullptr;
  int saved_ = -1;
};

TEST_F(LibraryQuietTest, HoldsBackWhatLibrariesPrintAndGivesStderrBack) {
  std::fputs("ours before\n", stderr);  // buffered before the hold: it still comes out
  {
    LibraryQuiet quiet;
    LibraryPrints("error: XDG_RUNTIME_DIR is invalid or not set in the environment.\n");
    std::fputs("ALSA lib pcm.c: Unknown PCM default\n", stderr);
    EXPECT_EQ(
        quiet.End(),
        "error: XDG_RUNTIME_DIR is invalid or not set in the environment.\nALSA lib pcm.c: Unknown PCM default\n");
    EXPECT_EQ(quiet.End(), "") << "a second End holds nothing";
  }
  LibraryPrints("ours after\n");
  EXPECT_EQ(Terminal(), "ours before\nours after\n");
}

TEST_F(LibraryQuietTest, EndsWhenItGoesOutOfScope) {
  {
    LibraryQuiet quiet;
    LibraryPrints("held\n");
  }
  LibraryPrints("shown\n");
  EXPECT_EQ(Terminal(), "shown\n");
}

TEST_F(LibraryQuietTest, VerboseHoldsNothingBack) {
  LibraryQuiet::ShowLibraryOutput(true);
  LibraryQuiet quiet;
  LibraryPrints("ALSA lib conf.c: Evaluate error\n");
  EXPECT_EQ(quiet.End(), "");
  EXPECT_EQ(Terminal(), "ALSA lib conf.c: Evaluate error\n");
}
}  // namespace
}  // namespace engine
