// The host's command line: its own options, the options an app adds, and each kind of refusal.
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
std::vector<OptionSpec> Extra() {
  return {{"speed", "N", "how fast", [](const std::string& v) { return v == "slow" || v == "fast"; },
           "--speed takes slow or fast"},
          {"free", "X", "anything", {}, ""}};
}

bool Parse(std::vector<const char*> words, HostArgs& args, std::string& error) {
  words.insert(words.begin(), "prog");
  return ParseCommandLine(static_cast<int>(words.size()), words.data(), Extra(), args, error);
}

TEST(CommandLineTest, TakesTheHostsOptionsAndTheAppsOwn) {
  HostArgs a;
  std::string error;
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
  const Case cases[] = {
      {{"--bogus"}, "unknown option --bogus (see --help)"},
      {{"--script"}, "--script needs a value"},
      {{"--speed"}, "--speed needs a value"},
      {{"--speed", "medium"}, "--speed takes slow or fast"},
      {{"--dt", "0"}, "--dt takes seconds above 0 and at most 1"},
      {{"--dt", "1.5"}, "--dt takes seconds above 0 and at most 1"},
      {{"--dt", "nan"}, "--dt takes seconds above 0 and at most 1"},
      {{"--seed", "12x"}, "--seed takes a whole number"},
      {{"--ads-latency", "1"}, "unknown option --ads-latency (see --help)"},  // only what the app lists
  };
  for (const Case& c : cases) {
    HostArgs a;
    std::string error;
    EXPECT_FALSE(Parse(c.words, a, error)) << c.message;
    EXPECT_EQ(error, c.message);
  }
}

TEST(CommandLineTest, HelpListsTheAppsOptionsAndItsFolder) {
  const std::string help = UsageText("prog", "myapp", Extra());
  EXPECT_NE(help.find("usage: prog [options]\n"), std::string::npos) << help;
  EXPECT_NE(help.find("  --speed N               how fast\n"), std::string::npos) << help;
  EXPECT_NE(help.find("$XDG_CONFIG_HOME/myapp"), std::string::npos) << help;
  EXPECT_LT(help.find("--device-language"), help.find("--speed")) << help;
}
}  // namespace
