// The engine's random integers: bounds, the unbiased mapping, and a seed that deals the same
// sequence on every standard library (the pinned draws below are what every build must give).
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

using namespace engine;

namespace {
struct RangeCase {
  const char* name;
  std::int32_t min;
  std::int32_t max;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

class RandomRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRangeTest, StaysInsideTheHalfOpenRange) {
  const RangeCase& c = GetParam();
  Random::Seed(99);
  const std::int32_t highest = c.max > c.min ? c.max - 1 : c.min;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t v = Random::Range(c.min, c.max);
    ASSERT_GE(v, c.min) << c.name;
    ASSERT_LE(v, highest) << c.name;
  }
}

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRangeTest,
                         ::testing::Values(RangeCase{"one value", 4, 5}, RangeCase{"empty", 5, 5},
                                           RangeCase{"reversed", 5, 3}, RangeCase{"around zero", -3, 3},
                                           RangeCase{"the deck", 0, 78},
                                           RangeCase{"the whole int32 range", kMin, kMax}),
                         [](const ::testing::TestParamInfo<RangeCase>& param) {
                           std::string n = param.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(RandomBelow, RejectsTheWordsOfTheIncompleteLastBlock) {
  // 2^64 mod 3 == 1: the word 0 would make 0 a little likelier than 1 and 2, so it is drawn again.
  std::vector<std::uint64_t> words{0, 5};
  std::size_t used = 0;
  EXPECT_EQ(Random::Below(3, [&] { return words[used++]; }), 2u);
  EXPECT_EQ(used, 2u);
  // 2^64 mod 78 == 16: words 0..15 are rejected, 16 maps to 16 and the top word to its remainder.
  words = {15, 16, std::numeric_limits<std::uint64_t>::max()};
  used = 0;
  EXPECT_EQ(Random::Below(78, [&] { return words[used++]; }), 16u);
  EXPECT_EQ(used, 2u);
  EXPECT_EQ(Random::Below(78, [&] { return words[used++]; }), std::numeric_limits<std::uint64_t>::max() % 78);
}

TEST(RandomRange, ASeedDealsTheSameCardsOnEveryPlatform) {
  Random::Seed(7);
  std::array<std::int32_t, 12> got{};
  for (auto& v : got) v = Random::Range(0, 78);
  const std::array<std::int32_t, 12> pinned{51, 66, 66, 30, 49, 6, 3, 70, 57, 26, 28, 3};
  EXPECT_EQ(got, pinned);
}

TEST(RandomRange, IsCloseToUniformOverTheDeck) {
  Random::Seed(12345);
  std::array<int, 78> counts{};
  for (int i = 0; i < 78 * 1000; ++i) ++counts[static_cast<std::size_t>(Random::Range(0, 78))];
  // About 31 draws of standard deviation per card: 200 either way is over six of them.
  for (std::size_t card = 0; card < counts.size(); ++card) {
    EXPECT_GT(counts[card], 800) << "card " << card;
    EXPECT_LT(counts[card], 1200) << "card " << card;
  }
}
}  // namespace
