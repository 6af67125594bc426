// The host's command line: its own options, the options an app adds, and each kind of refusal.
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Two app options that cover both ways of taking a value. "speed" carries a check, so "medium" is
// refused with the text in its last field. "free" has an empty function as its check and no
// refusal text, so whatever word follows it is accepted.
std::vector<OptionSpec> Extra() {
  return {{"speed", "N", "how fast", [](const std::string& v) { return v == "slow" || v == "fast"; },
           "--speed takes slow or fast"},
          {"free", "X", "anything", {}, ""}};
}

// Puts a program name in front, since the parser takes an argument count and array shaped like
// those of main. Test cases therefore list just the words a user would type. The app options from
// Extra are always passed along, which is why --speed and --free are known in every case here.
bool Parse(std::vector<const char*> words, HostArgs& args, std::string& error) {
  words.insert(words.begin(), "prog");
  return ParseCommandLine(static_cast<int>(words.size()), words.data(), Extra(), args, error);
}

TEST(CommandLineTest, TakesTheHostsOptionsAndTheAppsOwn) {
  HostArgs a;
  std::string error;
  // The second "--headless" follows --free and is consumed as its value, so the flag checked below
  // comes from the first word alone. The closing "-h" shows that parsing picks up again after such
  // a value.
  ASSERT_TRUE(Parse({"--headless", "--script", "s.txt", "--dt", "0.5", "--seed", "42", "--speed", "fast", "--free",
                     "--headless", "-h"},
                    a, error))
      << error;
  EXPECT_TRUE(a.headless);
  EXPECT_TRUE(a.help);
  EXPECT_EQ(a.script, "s.txt");
  EXPECT_DOUBLE_EQ(a.dt, 0.5);
  EXPECT_EQ(a.seed, 42u);
  // A value is taken as it is, even one that looks like an option.
  EXPECT_EQ(a.extra, (std::map<std::string, std::string>{{"speed", "fast"}, {"free", "--headless"}}));
}

TEST(CommandLineTest, RefusesWithAMessageNamingTheOption) {
  struct Case {
    std::vector<const char*> words;
    const char* message;
  };
  // Each row pairs the words with the complete message. The --dt rows sit just outside limits that
  // are themselves accepted: 0.00009 is refused while 0.0001 passes in the range test below. In
  // the same way 18446744073709551616 is 2^64, one more than the largest seed.
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus (see --help)"},
      {{"--script"}, "--script needs a value"},
      {{"--speed"}, "--speed needs a value"},
      {{"--speed", "medium"}, "--speed takes slow or fast"},
      {{"--dt", "0"}, "--dt takes seconds from 0.0001 to 1"},
      {{"--dt", "1.5"}, "--dt takes seconds from 0.0001 to 1"},
      {{"--dt", "nan"}, "--dt takes seconds from 0.0001 to 1"},
      // So small that the frames of a wait cannot be counted (undefined behaviour in the runner).
      {{"--dt", "1e-300"}, "--dt takes seconds from 0.0001 to 1"},
      {{"--dt", "0.00009"}, "--dt takes seconds from 0.0001 to 1"},
      {{"--seed", "12x"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      // strtoull took these as 2^64 - 1, 2^64 - 5 and its maximum: another seed than the one asked for.
      {{"--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", "-5"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", " 7"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", "+7"}, "--seed takes a whole number from 0 to 18446744073709551615"},
      {{"--seed", ""}, "--seed takes a whole number from 0 to 18446744073709551615"},
      // The window once fell back to 450x800 without a word for these.
      {{"--window", "abc"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "450x"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "x800"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "450x800x2"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "0x800"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "-450x800"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "450 x 800"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--window", "99999999999x800"}, "--window takes a width and a height in pixels, such as 450x800"},
      {{"--ads-latency", "1"}, "unknown option --ads-latency (see --help)"},  // only what the app lists
  };
  // Arguments and error text are new for each row, so a message left by one refusal cannot make
  // the next row pass.
  for (const Case& c : cases) {
    HostArgs a;
    std::string error;
    EXPECT_FALSE(Parse(c.words, a, error)) << c.message;
    EXPECT_EQ(error, c.message);
  }
}

TEST(CommandLineTest, TakesTheWholeRangeOfEveryNumber) {
  HostArgs a;
  std::string error;
  ASSERT_TRUE(Parse({"--seed", "18446744073709551615", "--dt", "0.0001", "--window", "5000x1"}, a, error)) << error;
  EXPECT_EQ(a.seed, 18446744073709551615u);
  EXPECT_DOUBLE_EQ(a.dt, 0.0001);
  // This has to stop the test when no window was given, because the next lines dereference it.
  ASSERT_TRUE(a.window);
  EXPECT_EQ(a.window->width, 5000);  // the window itself keeps to the sizes it supports
  EXPECT_EQ(a.window->height, 1);
  // The same HostArgs is parsed into again, so the second call must replace the seed and window
  // left by the first: 18446744073709551615 becomes 0 and 5000x1 becomes 450x800.
  ASSERT_TRUE(Parse({"--seed", "0", "--window", "450x800"}, a, error)) << error;
  EXPECT_EQ(a.seed, 0u);
  EXPECT_EQ(a.window->width, 450);
  EXPECT_EQ(a.window->height, 800);
}

TEST(CommandLineTest, HelpListsTheAppsOptionsAndItsFolder) {
  const std::string help = UsageText("prog", "myapp", Extra());
  EXPECT_NE(help.find("usage: prog [options]\n"), std::string::npos) << help;
  // The run of spaces is part of the expectation, so changing the column where descriptions start
  // breaks this line.
  EXPECT_NE(help.find("  --speed N               how fast\n"), std::string::npos) << help;
  EXPECT_NE(help.find("$XDG_CONFIG_HOME/myapp"), std::string::npos) << help;
  // The host's options must come before the app's. If --device-language were missing, find would
  // give npos, the largest value, and the comparison would fail as well.
  EXPECT_LT(help.find("--device-language"), help.find("--speed")) << help;
}
}  // namespace
