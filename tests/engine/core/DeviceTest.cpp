// The device language and region from the POSIX locale variables, with a fake environment.
#include "engine/core/Device.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace engine;

namespace {
// Checks how a language and a region are worked out from locale variables, and how Device then
// answers with them. The table rows go through ResolveLocale with a lookup into a map, so the real
// environment plays no part. The later tests use Device's static state, where an override beats
// the installed locale source and the source beats the built-in English.
struct LocaleCase {
  const char* name;
  std::map<std::string, std::string> env;
  const char* language;
  const char* region;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }
};

class ResolveLocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(ResolveLocaleTest, FollowsThePosixAndGettextPrecedence) {
  const LocaleCase& c = GetParam();
  // An unset variable gives nullopt and an empty one gives an empty string. The rows with empty
  // values need that difference to reach ResolveLocale, which must pass over both.
  LocaleInfo got = ResolveLocale([&](const char* var) -> std::optional<std::string> {
    auto it = c.env.find(var);
    if (it == c.env.end()) return std::nullopt;
    return it->second;
  });
  EXPECT_EQ(got.language, c.language);
  EXPECT_EQ(got.region, c.region);
}

// Language and region can come from different variables: with LANGUAGE "fr:en" and LANG "de_DE"
// the list gives fr, which has no region, so DE comes from LANG. With "pt_BR:pt" the entry brings
// its own region and LANG adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Device, ResolveLocaleTest,
    ::testing::Values(
        LocaleCase{"NothingSet", {}, "en", ""}, LocaleCase{"LangOnly", {{"LANG", "de_DE.UTF-8"}}, "de", "DE"},
        LocaleCase{"LcMessagesOverLang", {{"LANG", "de_DE"}, {"LC_MESSAGES", "it_IT"}}, "it", "IT"},
        LocaleCase{
            "LcAllOverEverything", {{"LANG", "de_DE"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "pt_BR"}}, "pt", "BR"},
        LocaleCase{"EmptyLcAllIsSkipped", {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "fr_CA"}}, "fr", "CA"},
        LocaleCase{"CodesetAndModifierAreDropped", {{"LANG", "es_ES.UTF-8@euro"}}, "es", "ES"},
        LocaleCase{"ModifierWithoutCodeset", {{"LANG", "sr_RS@latin"}}, "sr", "RS"},
        LocaleCase{"CaseIsNormalised", {{"LANG", "EN_gb"}}, "en", "GB"},
        LocaleCase{"LanguageWithoutRegion", {{"LANG", "fr"}}, "fr", ""},
        LocaleCase{"LanguageListFirst", {{"LANGUAGE", "fr:en"}, {"LANG", "de_DE"}}, "fr", "DE"},
        LocaleCase{"LanguageListEntryWithRegion", {{"LANGUAGE", "pt_BR:pt"}, {"LANG", "de_DE"}}, "pt", "BR"},
        LocaleCase{"LanguageListOverLcAll", {{"LANGUAGE", "it"}, {"LC_ALL", "de_DE"}}, "it", "DE"},
        LocaleCase{"EmptyListEntriesSkipped", {{"LANGUAGE", "::es::en"}, {"LANG", "de_DE"}}, "es", "DE"},
        LocaleCase{"OnlyEmptyListEntries", {{"LANGUAGE", ":::"}, {"LANG", "de_DE"}}, "de", "DE"},
        LocaleCase{"EmptyLanguageIgnored", {{"LANGUAGE", ""}, {"LANG", "de_DE"}}, "de", "DE"},
        LocaleCase{"UnusableListEntrySkipped", {{"LANGUAGE", "1x:es"}, {"LANG", "de_DE"}}, "es", "DE"},
        // Under the C locale gettext ignores LANGUAGE.
        LocaleCase{"CLocaleIgnoresLanguage", {{"LANGUAGE", "fr"}, {"LANG", "C"}}, "en", ""},
        LocaleCase{"PosixLocaleIgnoresLanguage", {{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}}, "en", ""},
        LocaleCase{"CUtf8IgnoresLanguage", {{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, "en", ""},
        LocaleCase{"LcAllCHidesLang", {{"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en", ""},
        LocaleCase{"NoLocaleIgnoresLanguage", {{"LANGUAGE", "fr"}}, "en", ""},
        LocaleCase{"GarbageLocale", {{"LANG", "1234"}}, "en", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DeviceTest, OverridesWinAndAnEmptyOverrideReturnsToThePlatformsAnswer) {
  EXPECT_EQ(Device::Language(), "en") << "without a source the device speaks English";
  EXPECT_EQ(Device::Region(), "");
  // Language was already read as "en" above, so an answer kept from before the source was set
  // would fail here.
  Device::UseLocaleSource([] { return LocaleInfo{"fr", "BE"}; });
  EXPECT_EQ(Device::Language(), "fr");
  EXPECT_EQ(Device::Region(), "BE");
  // One override with a region sets both answers: "es_MX" gives es and MX.
  Device::OverrideLanguage("es_MX");
  EXPECT_EQ(Device::Language(), "es");
  EXPECT_EQ(Device::Region(), "MX");
  // The region override beats the MX from the language override, and its case is normalised to DE.
  Device::OverrideRegion("de");
  EXPECT_EQ(Device::Region(), "DE");
  EXPECT_TRUE(Device::RegionInEea());
  Device::OverrideRegion("");
  Device::OverrideLanguage("");
  EXPECT_EQ(Device::Language(), "fr");
  EXPECT_EQ(Device::Region(), "BE");
  EXPECT_TRUE(Device::RegionInEea());
  // The source outlives this test, and the first checks above expect none, so a repeated run needs
  // it removed.
  Device::UseLocaleSource(nullptr);
}

TEST(DeviceTest, EeaRegionsIncludeEuEftaUkAndSwitzerlandOnly) {
  for (const char* r : {"ES", "FR", "DE", "IS", "LI", "NO", "GB", "CH"}) EXPECT_TRUE(Device::IsEeaRegion(r)) << r;
  // The match is case-sensitive: "es" fails where "ES" passes, so callers must pass an upper-case
  // code.
  for (const char* r : {"US", "MX", "BR", "", "es", "TR"}) EXPECT_FALSE(Device::IsEeaRegion(r)) << r;
}
}  // namespace
