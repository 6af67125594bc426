/*
 * Checks how colour-tagged text is cut into runs of one colour, and how a hex colour is read on
 * its own. The tag cases go through a table: each input is parsed with a base colour, then the
 * result and the expected runs are both turned into strings and compared. Separate tests cover a
 * translucent base and random mixtures of whole and broken tags, where only general rules can be
 * checked because no expected output is known. The tests share constants and no changing state, so
 * they can run in any order.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// 200 is C8 in hex, so the tag #C8C8C8 gives exactly this colour. TagOfBaseColourMerges relies on
// that: change one and the other must follow.
constexpr Rgba kBase{200, 200, 200, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

std::string Hex(Rgba c) {
  // Nine characters and the closing zero take 10 of the 12 bytes.
  char buf[12];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return buf;
}

// Runs as one readable string, so a failing case shows both sides whole.
std::string Describe(const std::vector<StyledRun>& runs) {
  std::string out;
  // The quotes show where each run ends, so two neighbouring red runs "a" and "b" do not compare
  // equal to one red run "ab". No runs at all give an empty string.
  for (const StyledRun& run : runs) out += Hex(run.color) + "\"" + run.text + "\" ";
  return out;
}

struct TagCase {
  const char* name;
  std::string input;
  std::vector<StyledRun> expected;
};

// Three rules run through the table. A closing tag returns to the colour outside it, and one with
// nothing to close stays as text. A malformed tag also stays as text, but must not swallow what
// follows: in "<color=#12<color=#FF0000>x" the first ten characters keep the base colour and the
// second tag still turns x red. Neighbours of equal colour become one run, and a tag pair around
// nothing leaves no run.
const std::vector<TagCase> kTagCases = {
    {"Empty", "", {}},
    {"Plain", "hello world", {{"hello world", kBase}}},
    {"OneColour", "a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
    {"NestedClosingReturnsToOuter",
     "<color=#FF0000>r<color=#00FF00>g</color>r</color>x",
     {{"r", kRed}, {"g", kGreen}, {"r", kRed}, {"x", kBase}}},
    {"ThreeLevelsUnwindInOrder",
     "<color=#FF0000>1<color=#00FF00>2<color=#0000FF>3</color>2</color>1</color>0",
     {{"1", kRed}, {"2", kGreen}, {"3", kBlue}, {"2", kGreen}, {"1", kRed}, {"0", kBase}}},
    {"UnclosedRunsToEnd", "a<color=#FF0000>b<color=#00FF00>c", {{"a", kBase}, {"b", kRed}, {"c", kGreen}}},
    {"StrayCloseIsLiteral", "a</color>b", {{"a</color>b", kBase}}},
    {"CloseBeyondBalanceIsLiteral", "<color=#FF0000>a</color></color>b", {{"a", kRed}, {"</color>b", kBase}}},
    {"BadHexDigit", "<color=#FF00G0>x", {{"<color=#FF00G0>x", kBase}}},
    {"ThreeDigitHex", "<color=#F00>x", {{"<color=#F00>x", kBase}}},
    {"SevenDigitHex", "<color=#FF00000>x", {{"<color=#FF00000>x", kBase}}},
    {"NineDigitHex", "<color=#FF0000000>x", {{"<color=#FF0000000>x", kBase}}},
    {"MissingHash", "<color=FF0000>x", {{"<color=FF0000>x", kBase}}},
    {"MissingBracket", "<color=#FF0000 x", {{"<color=#FF0000 x", kBase}}},
    {"SpaceBeforeBracket", "<color=#FF0000 >x", {{"<color=#FF0000 >x", kBase}}},
    {"UnknownTag", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
    {"TagNameIsCaseSensitive", "<COLOR=#FF0000>x", {{"<COLOR=#FF0000>x", kBase}}},
    {"EightDigitsCarryAlpha", "<color=#11223344>x", {{"x", Rgba{0x11, 0x22, 0x33, 0x44}}}},
    {"MixedCaseHex", "<color=#aBcDeF>x</color>", {{"x", Rgba{0xAB, 0xCD, 0xEF, 255}}}},
    {"OpenTagCutAtEnd", "text<color=#12", {{"text<color=#12", kBase}}},
    {"CloseTagCutAtEnd", "<color=#FF0000>a</col", {{"a</col", kRed}}},
    {"LoneBrackets", "a < b > c <", {{"a < b > c <", kBase}}},
    {"ValidTagRightAfterBrokenOne", "<color=#12<color=#FF0000>x", {{"<color=#12", kBase}, {"x", kRed}}},
    {"AccentsInsideTag", "<color=#FF0000>café ★</color> é", {{"café ★", kRed}, {" é", kBase}}},
    {"MultiByteAroundTags", "ü<color=#00FF00>日本</color>ß", {{"ü", kBase}, {"日本", kGreen}, {"ß", kBase}}},
    {"LineFeedsStayInText", "<color=#FF0000>a\n\nb</color>\n", {{"a\n\nb", kRed}, {"\n", kBase}}},
    {"TagOfBaseColourMerges", "a<color=#C8C8C8>b</color>c", {{"abc", kBase}}},
    {"NestedSameColourMerges", "<color=#FF0000>a<color=#ff0000>b</color>c</color>", {{"abc", kRed}}},
    {"EmptyPairLeavesOneRun", "a<color=#FF0000></color>b", {{"ab", kBase}}},
    {"OnlyTags", "<color=#FF0000><color=#00FF00></color></color>", {}},
    {"InvalidUtf8PassesThrough", "\xff<color=#FF0000>\x80\xfe</color>", {{"\xff", kBase}, {"\x80\xfe", kRed}}},
};

// GoogleTest finds this by argument type, so it must stay in the namespace of TagCase; without it
// a failure would print the raw bytes of the struct.
void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }

class ParseColorTagsCases : public ::testing::TestWithParam<TagCase> {};

TEST_P(ParseColorTagsCases, ProducesRuns) {
  const TagCase& c = GetParam();
  EXPECT_EQ(Describe(ParseColorTags(c.input, kBase)), Describe(c.expected)) << "input: " << c.input;
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, ParseColorTagsCases, ::testing::ValuesIn(kTagCases),
                         [](const ::testing::TestParamInfo<TagCase>& test) { return std::string(test.param.name); });

TEST(ParseColorTags, KeepsBaseAlpha) {
  const Rgba translucent{10, 20, 30, 40};
  const std::vector<StyledRun> runs = ParseColorTags("a<color=#FF0000>b</color>c", translucent);
  // Stops here on a wrong count, as the indexing below would otherwise run past the end.
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].color, translucent);
  EXPECT_EQ(runs[2].color, translucent);
}

// Random soups of tag fragments, including broken ones: nothing may crash (run under ASan/UBSan),
// and the output must stay well formed.
TEST(ParseColorTags, RandomFragmentSoupStaysWellFormed) {
  // Pieces can also join into a valid tag: "<color=#12", four times "a" and ">" make
  // <color=#12aaaa>.
  const std::vector<std::string> fragments = {"<color=#FF0000>",
                                              "<color=#00ff0080>",
                                              "</color>",
                                              "<color=#12",
                                              "<color=",
                                              "</col",
                                              "<",
                                              ">",
                                              "#",
                                              "a",
                                              "é",
                                              "★",
                                              " ",
                                              "\n",
                                              "\xff",
                                              "\x80"};
  // A fixed seed makes every run try the same inputs, so a failure can be repeated.
  std::mt19937 rng(1234);
  for (int iteration = 0; iteration < 2000; ++iteration) {
    std::string input;
    // 0 to 23 pieces; 0 tests the empty input.
    const int count = static_cast<int>(rng() % 24);
    for (int i = 0; i < count; ++i) input += fragments[rng() % fragments.size()];

    const std::vector<StyledRun> runs = ParseColorTags(input, kBase);
    std::string joined;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_FALSE(runs[i].text.empty()) << input;
      if (i > 0) {
        EXPECT_FALSE(runs[i].color == runs[i - 1].color) << input;
      }
      joined += runs[i].text;
    }
    // Removing tags only ever drops bytes; what is left keeps its order.
    std::size_t at = 0;
    // Each byte is matched at its first place after the previous match, which leaves the most
    // input for the rest, so a miss proves a byte was added or moved.
    for (char c : joined) {
      at = input.find(c, at);
      ASSERT_NE(at, std::string::npos) << input;
      ++at;
    }
    // The order check would let lost text pass. Without a '<' there can be no tag, so here nothing
    // may be missing.
    if (input.find('<') == std::string::npos) {
      EXPECT_EQ(joined, input);
    }
  }
}

struct HexCase {
  const char* text;
  std::optional<Rgba> expected;
};

// Refusal is an empty optional, distinct from #00000000, which is a valid, fully transparent
// colour. "#+1+1+1" and "# FFFFF" have the right length, but contain a sign or space that
// number-reading library functions may accept, so each character must itself be a hex digit.
TEST(ParseHexColor, AcceptsOnlyHashWithSixOrEightHexDigits) {
  const HexCase cases[] = {
      {"#000000", Rgba{0, 0, 0, 255}},
      {"#FFFFFF", Rgba{255, 255, 255, 255}},
      {"#7557c2", Rgba{0x75, 0x57, 0xC2, 255}},
      {"#FFFF96", Rgba{255, 255, 0x96, 255}},
      {"#00000000", Rgba{0, 0, 0, 0}},
      {"#A1b2C3d4", Rgba{0xA1, 0xB2, 0xC3, 0xD4}},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"FFFFFF", std::nullopt},
      {"FFFFFFFF", std::nullopt},
      {"#FFFFF", std::nullopt},
      {"#FFFFFFF", std::nullopt},
      {"#FFFFFFFFF", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#12345g", std::nullopt},
      {"# FFFFF", std::nullopt},
      {"#FFFFFF ", std::nullopt},
      {"#+1+1+1", std::nullopt},
  };
  for (const HexCase& c : cases) {
    EXPECT_EQ(ParseHexColor(c.text), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace engine
