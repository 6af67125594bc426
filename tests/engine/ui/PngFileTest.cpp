// Pictures are checked before they are decoded: the header's size against the cap, the file's size
// before it is read, and (for --check and adverts) every chunk of the file.
#include "engine/ui/PngFile.h"
#include "support/PngFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

using namespace engine;
using testing_support::MakePng;
using testing_support::MakePngClaiming;
using testing_support::PngChunk;
using testing_support::PngHeaderBody;

namespace {
// The eight bytes a PNG starts with. The escape \x89 ends at the P, which is no hex digit.
const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// Offsets in the table follow the PNG format: 8 bytes of signature and 25 of header chunk put the
// next chunk at 33. Byte 20 is in the header's height and 45 in the data that starts at 41. The
// end marker takes 12 bytes, so cutting 15 also bites into the checksum before it.
TEST(PngFile, TheHeaderAndEveryChunkAreCheckedBeforeAnythingIsDecoded) {
  const std::string good = MakePng(3, 2);
  const struct {
    const char* name;
    std::string bytes;
    // The header alone can be fine while the file is not; no row has it the other way round.
    bool headerOk, fileOk;
    const char* reason;  // when refused
  } cases[] = {
      {"a whole small picture", good, true, true, ""},
      {"the largest side allowed", MakePngClaiming(kMaxPictureSide, 1), true, true, ""},
      // 16384 x 16384 in a few hundred bytes: a gigabyte to allocate before the data fails.
      {"a bomb's header", MakePngClaiming(16384, 16384), false, false, "refused"},
      {"one pixel too wide", MakePngClaiming(kMaxPictureSide + 1, 1), false, false, "refused"},
      {"a height near 2^31", MakePngClaiming(1, 0x7FFFFFFFu), false, false, "refused"},
      {"zero pixels", MakePngClaiming(0, 10), false, false, "zero size"},
      {"text", "not a picture at all", false, false, "not a PNG"},
      {"nothing", "", false, false, "not a PNG"},
      {"only the signature", kSignature, false, false, "cut"},
      {"a header with a wrong checksum", std::string(good).replace(20, 1, "\x05"), false, false, "checksum"},
      {"16-bit palette", kSignature + PngChunk("IHDR", PngHeaderBody(4, 4, 16, 3)) + PngChunk("IEND", ""), false, false,
       "unknown format"},
      {"cut in the data", good.substr(0, good.size() - 15), true, false, "cut short"},
      {"cut after the data, no end marker", good.substr(0, good.size() - 12), true, false, "no end marker"},
      {"a flipped byte in the data", std::string(good).replace(45, 1, "\x7f"), true, false, "checksum"},
      {"no data chunk", kSignature + PngChunk("IHDR", PngHeaderBody(2, 2)) + PngChunk("IEND", ""), true, false,
       "without picture data"},
      {"a chunk length past the end", good.substr(0, 33) + std::string("\x7f\xff\xff\xff", 4) + "IDAT", true, false,
       "cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_EQ(ReadPngHeader(c.bytes, &why).has_value(), c.headerOk) << why;
    if (!c.headerOk) {
      // A bad header is matched against the same reason here and below, so both functions must
      // word it alike.
      EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
    // Emptied so that the header's message cannot stand in for one CheckPngFile failed to give.
    why.clear();
    EXPECT_EQ(CheckPngFile(c.bytes, &why).has_value(), c.fileOk) << why;
    if (!c.fileOk) {
      EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
  }
  // The reason may be left out by passing null.
  auto info = CheckPngFile(good, nullptr);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 3u);
  EXPECT_EQ(info->height, 2u);
}

TEST(PngFile, AFileAboveTheSizeCapOrNotARegularFileIsRefusedUnread) {
  // A writable array, because mkdtemp replaces the X's in place.
  char pattern[] = "/tmp/tarot-png-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  // The temporary stream closes at the end of the statement, so the bytes are on file before the
  // resize.
  std::ofstream(dir / "big.png", std::ios::binary) << MakePng();
  // One byte over the cap, behind a valid picture: only the size can be the cause of the refusal.
  std::filesystem::resize_file(dir / "big.png", kMaxPictureFileBytes + 1);  // sparse: costs no disk
  std::ofstream(dir / "small.png", std::ios::binary) << MakePng();
  std::string why;
  EXPECT_FALSE(ReadPictureFile(dir / "big.png", &why));
  EXPECT_NE(why.find("refused"), std::string::npos) << why;
  EXPECT_FALSE(ReadPictureFile(dir / "none.png", &why));
  EXPECT_EQ(why, "no such file");
  // The directory itself exists but is no regular file, so it gets a different reason from a
  // missing one.
  EXPECT_FALSE(ReadPictureFile(dir, &why));
  EXPECT_EQ(why, "not a regular file");
  auto small = ReadPictureFile(dir / "small.png", &why);
  ASSERT_TRUE(small) << why;
  // The contents come back byte for byte, not decoded.
  EXPECT_EQ(*small, MakePng());
  std::filesystem::remove_all(dir);
}
}  // namespace
