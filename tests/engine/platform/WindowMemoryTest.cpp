// The window's place between runs: written only when it changed, read back as it was; a damaged
// file reads as no place and is kept aside, a failed write is reported and tried again.
#include "engine/platform/WindowMemory.h"
#include "support/EngineTest.h"

using engine::WindowMemory;
using engine::WindowRect;

class WindowMemoryTest : public testing_support::EngineTest {};

TEST_F(WindowMemoryTest, APlaceIsWrittenOnceWhenItChangedAndReadBackTheNextRun) {
  {
    WindowMemory m(files_, "/state/window.json");
    EXPECT_FALSE(m.Load());
    m.Save();
    EXPECT_EQ(files_.writes, 0) << "nothing remembered, nothing written";
    m.Remember({100, 80, 500, 900});
    m.Remember({120, 80, 500, 900});  // dragged on: only the last counts
    m.Save();
    m.Save();
    EXPECT_EQ(files_.writes, 1);
  }
  WindowMemory next(files_, "/state/window.json");
  EXPECT_EQ(next.Load(), (WindowRect{120, 80, 500, 900}));
  next.Remember({120, 80, 500, 900});
  next.Save();
  EXPECT_EQ(files_.writes, 1) << "the same place as the file holds is not written again";
}

TEST_F(WindowMemoryTest, ADamagedFileReadsAsNoPlaceAndIsKeptAside) {
  for (const char* bad : {"{", "[]", R"({"x": 1, "y": 2, "w": 3})", R"({"x": 1, "y": 2, "w": "3", "h": 4})",
                          R"({"x": 1, "y": 2, "w": 3, "h": 1e12})"}) {
    files_.files.clear();
    files_.files["/state/window.json"] = bad;
    WindowMemory m(files_, "/state/window.json");
    EXPECT_FALSE(m.Load()) << bad;
    EXPECT_EQ(files_.files.count("/state/window.json.bak"), 1u) << bad;
  }
}

TEST_F(WindowMemoryTest, AFailedWriteIsReportedAndTriedAgainAtTheNextSave) {
  WindowMemory m(files_, "/state/window.json");
  m.Remember({1, 2, 400, 700});
  files_.failWrites = true;
  m.Save();
  ASSERT_EQ(LoggedErrors().size(), 1u);
  EXPECT_NE(LoggedErrors()[0].find("disk full"), std::string::npos);
  files_.failWrites = false;
  m.Save();
  EXPECT_EQ(WindowMemory(files_, "/state/window.json").Load(), (WindowRect{1, 2, 400, 700}));
}
