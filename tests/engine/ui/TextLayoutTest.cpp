/*
 * Checks LayoutText with a fake measure that gives every code point the same width, so each
 * expected break, position and width can be worked out by hand. A table of wrap cases compares
 * only the text of the lines, and shared helpers flatten a result to strings and verify its
 * geometry. Further tests look at the coloured segments, at which strings reach the measure
 * callback and at the total height. The last one feeds seeded random runs through the same
 * geometry helper and compares what went in with what came out.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// Takes the default colour of Rgba. The tests need it to differ from the two colours below, since
// equal neighbours would merge into one segment.
constexpr Rgba kWhite{};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr float kUnit = 10;  // fake advance of every code point, spaces included
constexpr float kLineHeight = 18;

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits alone tell them from the
// first byte of a code point.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Counts the bytes that start a code point: "é😀" is six bytes but measures 20. A stray \xff is no
// continuation byte and counts as one, so "\xff\x80\x80" measures 10.
float FakeWidth(std::string_view s) {
  return kUnit * static_cast<float>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}

// Joins the segments of each line and drops colour and position. A blank line has no segments and
// comes out as "", so it still counts in the comparison.
std::vector<std::string> LineTexts(const TextLayoutResult& result) {
  std::vector<std::string> texts;
  for (const LaidOutLine& line : result.lines) {
    std::string text;
    for (const LineSegment& segment : line.segments) text += segment.text;
    texts.push_back(text);
  }
  return texts;
}

// Holds for every layout: segments tile the line from x = 0 without gaps, each is as wide as its text,
// the line width is where the last one ends, and touching segments never share a colour.
void ExpectConsistentGeometry(const TextLayoutResult& result, const std::string& context) {
  for (std::size_t l = 0; l < result.lines.size(); ++l) {
    const LaidOutLine& line = result.lines[l];
    float x = 0;
    for (std::size_t s = 0; s < line.segments.size(); ++s) {
      const LineSegment& segment = line.segments[s];
      EXPECT_FALSE(segment.text.empty()) << context << " line " << l;
      // Exact float comparison holds here because every width is a whole multiple of 10, which
      // sums without rounding.
      EXPECT_EQ(segment.x, x) << context << " line " << l << " segment " << s;
      EXPECT_EQ(segment.width, FakeWidth(segment.text)) << context << " line " << l << " segment " << s;
      if (s > 0) {
        EXPECT_FALSE(segment.color == line.segments[s - 1].color) << context << " line " << l;
      }
      x += segment.width;
    }
    EXPECT_EQ(line.width, x) << context << " line " << l;
  }
}

// One row of the wrap table: the text is laid out as a single white run in maxWidth units, and
// lines holds the text expected on each line.
struct WrapCase {
  const char* name;
  std::string text;
  float maxWidth;
  std::vector<std::string> lines;
};

// Widths follow from 10 per code point. "aaa bb" is 60 wide, so it fits at 60 and wraps at 59.
// "ab" with four trailing spaces at 40 keeps two of them. Empty text gives no line at all, while a
// lone line feed gives two blank ones.
const std::vector<WrapCase> kWrapCases = {
    {"Empty", "", 100, {}},
    {"FitsOnOneLine", "aa bb", 100, {"aa bb"}},
    {"Greedy", "aa bb cc dd", 50, {"aa bb", "cc dd"}},
    {"GreedyFillsBeforeBreaking", "aaa b cc dddd", 60, {"aaa b", "cc", "dddd"}},
    {"ExactFit", "aaa bb", 60, {"aaa bb"}},
    {"OneUnitShort", "aaa bb", 59, {"aaa", "bb"}},
    {"SpacesAtWrapDropped", "aa   bb", 40, {"aa", "bb"}},
    {"InnerSpacesKept", "a  b", 100, {"a  b"}},
    {"LeadingSpacesKept", "  ab", 100, {"  ab"}},
    {"LeadingSpacesThatWouldWrapDropped", "   abc", 50, {"abc"}},
    {"TrailingSpacesBeforeLineFeedKept", "ab  \ncd", 100, {"ab  ", "cd"}},
    {"TrailingSpacesCutToWidth", "ab    ", 40, {"ab  "}},
    {"OnlySpaces", "   ", 100, {"   "}},
    {"BlankLineBetween", "a\n\nb", 100, {"a", "", "b"}},
    {"SingleLineFeed", "\n", 100, {"", ""}},
    {"OnlyLineFeeds", "\n\n", 100, {"", "", ""}},
    {"TrailingLineFeed", "ab\n", 100, {"ab", ""}},
    {"LineFeedRestartsWidth", "aaaa\nbb cc", 50, {"aaaa", "bb cc"}},
    {"LineFeedAfterWrap", "aa bb cc\ndd", 50, {"aa bb", "cc", "dd"}},
    {"NoBreakSpaceHoldsWord",
     "x aa\xC2\xA0"
     "bb",
     60,
     {"x",
      "aa\xC2\xA0"
      "bb"}},
    {"LongWordSplitOnCodePoints", "ééééé", 30, {"ééé", "éé"}},
    {"LongWordStartsOnFreshLine", "ab ééééé", 30, {"ab", "ééé", "éé"}},
    {"TextContinuesAfterSplitWord", "abcdef g", 40, {"abcd", "ef g"}},
    {"FourByteCodePoints", "😀😀😀", 20, {"😀😀", "😀"}},
    {"NarrowerThanOneCodePoint", "ab", 5, {"a", "b"}},
    {"NarrowerThanOneMultiByteCodePoint", "é😀", 5, {"é", "😀"}},
    {"InvalidUtf8KeptWhole",
     "\xff\x80\x80"
     "abc",
     20,
     {"\xff\x80\x80"
      "a",
      "bc"}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrapCase. Failures then print the case name.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class LayoutWrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LayoutWrapCases, BreaksLines) {
  const WrapCase& c = GetParam();
  const TextLayoutResult result = LayoutText({{c.text, kWhite}}, c.maxWidth, kLineHeight, FakeWidth);
  EXPECT_EQ(LineTexts(result), c.lines);
  ExpectConsistentGeometry(result, c.name);
}

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Wrap, LayoutWrapCases, ::testing::ValuesIn(kWrapCases),
                         [](const ::testing::TestParamInfo<WrapCase>& test) { return std::string(test.param.name); });

TEST(LayoutText, SegmentsCarryColourPositionAndWidth) {
  const TextLayoutResult result =
      LayoutText({{"aa ", kRed}, {"bb", kGreen}, {" ", kWhite}, {"cc", kRed}}, 100, kLineHeight, FakeWidth);
  ASSERT_EQ(result.lines.size(), 1u);
  const LaidOutLine& line = result.lines[0];
  // Fatal on purpose: the loop below indexes expected by segment, and that array has exactly four
  // entries.
  ASSERT_EQ(line.segments.size(), 4u);
  const struct {
    const char* text;
    Rgba color;
    float x, width;
  } expected[] = {{"aa ", kRed, 0, 30}, {"bb", kGreen, 30, 20}, {" ", kWhite, 50, 10}, {"cc", kRed, 60, 20}};
  for (std::size_t i = 0; i < line.segments.size(); ++i) {
    EXPECT_EQ(line.segments[i].text, expected[i].text) << i;
    EXPECT_EQ(line.segments[i].color, expected[i].color) << i;
    EXPECT_EQ(line.segments[i].x, expected[i].x) << i;
    EXPECT_EQ(line.segments[i].width, expected[i].width) << i;
  }
  EXPECT_EQ(line.width, 80);
}

// The three runs hold 2 + 3 + 2 code points, hence a single segment 70 wide.
TEST(LayoutText, TouchingRunsOfOneColourBecomeOneSegment) {
  const TextLayoutResult result = LayoutText({{"ab", kRed}, {"cd ", kRed}, {"ef", kRed}}, 100, kLineHeight, FakeWidth);
  ASSERT_EQ(result.lines.size(), 1u);
  ASSERT_EQ(result.lines[0].segments.size(), 1u);
  EXPECT_EQ(result.lines[0].segments[0].text, "abcd ef");
  EXPECT_EQ(result.lines[0].segments[0].width, 70);
}

TEST(LayoutText, ColourChangeInsideWordIsNoBreak) {
  // If the colour boundary were a break opportunity, "x ab" (40) would fit on the first line.
  const TextLayoutResult result = LayoutText({{"x ab", kRed}, {"cd", kGreen}}, 50, kLineHeight, FakeWidth);
  // "x abcd" needs 60 and the limit is 50, so the whole two-coloured word moves down and the space
  // before it is dropped.
  ASSERT_EQ(LineTexts(result), (std::vector<std::string>{"x", "abcd"}));
  const LaidOutLine& second = result.lines[1];
  ASSERT_EQ(second.segments.size(), 2u);
  EXPECT_EQ(second.segments[0].color, kRed);
  EXPECT_EQ(second.segments[1].color, kGreen);
  EXPECT_EQ(second.segments[1].x, 20);
  EXPECT_EQ(second.width, 40);
}

// The word is 60 wide and is cut after four code points, while the colour changes after three. The
// first line therefore ends with a green "d" at x = 30, and the rest is green alone.
TEST(LayoutText, SplitWordKeepsItsColours) {
  const TextLayoutResult result = LayoutText({{"abc", kRed}, {"déf", kGreen}}, 40, kLineHeight, FakeWidth);
  ASSERT_EQ(LineTexts(result), (std::vector<std::string>{"abcd", "éf"}));
  ASSERT_EQ(result.lines[0].segments.size(), 2u);
  EXPECT_EQ(result.lines[0].segments[1].text, "d");
  EXPECT_EQ(result.lines[0].segments[1].color, kGreen);
  EXPECT_EQ(result.lines[0].segments[1].x, 30);
  ASSERT_EQ(result.lines[1].segments.size(), 1u);
  EXPECT_EQ(result.lines[1].segments[0].color, kGreen);
}

// "Ace of" takes 60 of 70 and " cups" would make it 110. The space after the closing tag belongs
// to the base-coloured run, so the second segment starts with it.
TEST(LayoutText, WorksOnParsedTags) {
  const TextLayoutResult result =
      LayoutText(ParseColorTags("<color=#FF0000>Ace</color> of cups", kWhite), 70, kLineHeight, FakeWidth);
  ASSERT_EQ(LineTexts(result), (std::vector<std::string>{"Ace of", "cups"}));
  ASSERT_EQ(result.lines[0].segments.size(), 2u);
  EXPECT_EQ(result.lines[0].segments[0].text, "Ace");
  EXPECT_EQ(result.lines[0].segments[0].color, kRed);
  EXPECT_EQ(result.lines[0].segments[1].text, " of");
}

// Layout must cost one measurement per word however many lines it is tried against, at any width.
TEST(LayoutText, MeasuresEachWordOccurrenceOnce) {
  const std::vector<StyledRun> runs =
      ParseColorTags("one <color=#FF0000>two three</color> one <color=#00FF00>two</color> four", kWhite);
  // "one" and "two" are listed twice because each occurrence counts. Both lists are sorted, so the
  // order of the calls is left free.
  std::vector<std::string> expectedWords = {"one", "two", "three", "one", "two", "four"};
  std::sort(expectedWords.begin(), expectedWords.end());

  // 1000 holds everything on one line and the others wrap. 50 is exactly the width of "three", the
  // longest word, so no word has to be split.
  for (const float width : {1000.0f, 80.0f, 50.0f}) {
    std::vector<std::string> words;
    int spaceCalls = 0;
    const MeasureFn counting = [&](std::string_view s) {
      // Only a lone space counts as a space call. A string such as "one " would land among the
      // words and fail the comparison.
      if (s == " ") {
        ++spaceCalls;
      } else {
        words.emplace_back(s);
      }
      return FakeWidth(s);
    };
    const TextLayoutResult result = LayoutText(runs, width, kLineHeight, counting);
    ASSERT_FALSE(result.lines.empty());
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, expectedWords) << "width " << width;
    EXPECT_GE(spaceCalls, 1) << "width " << width;
    // Spaces may be measured at most once per run, not once per wrap attempt.
    EXPECT_LE(spaceCalls, static_cast<int>(runs.size())) << "width " << width;
  }
}

TEST(LayoutText, WordAcrossRunsOfOneColourMeasuredWhole) {
  std::vector<std::string> calls;
  const MeasureFn recording = [&](std::string_view s) {
    calls.emplace_back(s);
    return FakeWidth(s);
  };
  LayoutText({{"ab", kRed}, {"cd", kRed}, {"ef", kGreen}}, 100, kLineHeight, recording);
  // The list is not sorted, so order matters too: the two red pieces arrive joined, and the colour
  // change starts a new measurement.
  EXPECT_EQ(calls, (std::vector<std::string>{"abcd", "ef"}));
}

TEST(LayoutText, HeightGrowsOneLineHeightPerLine) {
  // The text is 110 wide: it fits whole at 110, in pairs of words at 50, and one word per line at
  // 20.
  const struct {
    float width;
    std::size_t lines;
  } cases[] = {{110, 1}, {50, 2}, {20, 4}};
  for (const auto& c : cases) {
    const TextLayoutResult result = LayoutText({{"aa bb cc dd", kWhite}}, c.width, kLineHeight, FakeWidth);
    EXPECT_EQ(result.lines.size(), c.lines) << "width " << c.width;
    EXPECT_EQ(result.lineHeight, kLineHeight);
    EXPECT_EQ(result.Height(), kLineHeight * static_cast<float>(c.lines)) << "width " << c.width;
  }
  // No runs means no lines, so the height is 0 and not one line height.
  EXPECT_EQ(LayoutText({}, 100, kLineHeight, FakeWidth).Height(), 0);
}

TEST(LayoutText, FractionalAdvancesStillFitExactly) {
  // 0.1 is not representable: summing nine of them lands just above 0.9f.
  const MeasureFn tenth = [](std::string_view s) { return 0.1f * static_cast<float>(s.size()); };
  // Five letters and four spaces come to nominally 0.9, so the fit test must tolerate rounding. A
  // strict comparison would push the last "a" to a second line.
  const TextLayoutResult result = LayoutText({{"a a a a a", kWhite}}, 0.9f, kLineHeight, tenth);
  EXPECT_EQ(result.lines.size(), 1u);
}

// Random mixes of words, spaces, line feeds, multi-byte text and colours at many widths.
TEST(LayoutText, RandomTextKeepsContentAndNeverOverflows) {
  // "extraordinarily" is 150 wide and must be split at every width below except 1000. The no-break
  // space counts as content that has to survive.
  const std::vector<std::string> fragments = {"a", "bb", "ccc", "é",        "★",     "😀",
                                              " ", "  ", "\n",  "\xC2\xA0", "wordy", "extraordinarily"};
  const Rgba colors[] = {kWhite, kRed, kGreen};
  const float widths[] = {5, 25, 40, 73, 100, 1000};
  // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937 rng(99);
  for (int iteration = 0; iteration < 1500; ++iteration) {
    std::vector<StyledRun> runs;
    std::string input;
    // Zero runs and runs with zero pieces both occur, so empty input is covered as well.
    const int runCount = static_cast<int>(rng() % 5);
    for (int r = 0; r < runCount; ++r) {
      StyledRun run{"", colors[rng() % 3]};
      const int pieces = static_cast<int>(rng() % 8);
      for (int p = 0; p < pieces; ++p) run.text += fragments[rng() % fragments.size()];
      input += run.text;
      runs.push_back(run);
    }
    const float maxWidth = widths[rng() % std::size(widths)];
    const TextLayoutResult result = LayoutText(runs, maxWidth, kLineHeight, FakeWidth);
    const std::string context = "width " + std::to_string(maxWidth) + " input \"" + input + "\"";

    ExpectConsistentGeometry(result, context);
    const std::size_t feeds = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n'));
    // Each line feed ends a line, so n feeds give at least n + 1 lines. Empty input is the
    // exception, with none required.
    EXPECT_GE(result.lines.size(), input.empty() ? 0 : feeds + 1) << context;

    // Ink is every byte except spaces and line feeds. Wrapping may drop spaces and feeds turn into
    // line boundaries, but the remaining bytes must come out complete and in order.
    std::string inputInk;
    std::string outputInk;
    for (char c : input) {
      if (c != ' ' && c != '\n') inputInk += c;
    }
    for (const LaidOutLine& line : result.lines) {
      std::string text;
      for (const LineSegment& segment : line.segments) {
        // The fragments are valid UTF-8, so a segment starting with a continuation byte would mean
        // a code point was cut in two.
        EXPECT_FALSE(IsContinuation(segment.text.front())) << context;
        EXPECT_EQ(segment.text.find('\n'), std::string::npos) << context;
        text += segment.text;
      }
      // Only width 5 is narrower than a code point. At the other widths a single code point fits,
      // so a line that is too wide fails the check inside.
      if (line.width > maxWidth) {
        EXPECT_EQ(FakeWidth(text), kUnit) << "only one code point may overflow; " << context;
      }
      for (char c : text) {
        if (c != ' ') outputInk += c;
      }
    }
    EXPECT_EQ(outputInk, inputInk) << context;
  }
}

}  // namespace
}  // namespace engine
