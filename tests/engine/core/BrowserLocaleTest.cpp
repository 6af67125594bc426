// The language and region from a browser's language list and time zone.
#include "engine/core/BrowserLocale.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Runs LocaleFromBrowser over a table of browser settings, one test per row, and compares the
// language and region that come back. The language is that of the first usable tag and the region
// that of the first tag that carries one, so the two may come from different tags. The time zone
// fills in the region when no tag has it.
struct BrowserCase {
  const char* name;
  std::vector<std::string> languages;
  const char* timeZone;
  const char* language;
  const char* region;
};

class LocaleFromBrowserTest : public ::testing::TestWithParam<BrowserCase> {};

TEST_P(LocaleFromBrowserTest, TakesTheFirstLanguageAndTheFirstRegionFound) {
  const BrowserCase& c = GetParam();
  LocaleInfo got = LocaleFromBrowser(c.languages, c.timeZone);
  EXPECT_EQ(got.language, c.language);
  EXPECT_EQ(got.region, c.region);
}

// For es-419 the number is an area, not a country, so Europe/Madrid supplies ES. The row name
// becomes the test name, so it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Browsers, LocaleFromBrowserTest,
    ::testing::Values(BrowserCase{"tag_with_region", {"es-ES", "en"}, "America/New_York", "es", "ES"},
                      BrowserCase{"bare_first_then_a_region", {"fr", "fr-BE", "en-US"}, "Europe/Paris", "fr", "BE"},
                      BrowserCase{"bare_only_zone_decides", {"es"}, "Europe/Madrid", "es", "ES"},
                      BrowserCase{"bare_only_canary_islands", {"es"}, "Atlantic/Canary", "es", "ES"},
                      BrowserCase{"bare_only_zone_outside_europe", {"es"}, "America/Mexico_City", "es", ""},
                      BrowserCase{"nothing_known", {}, "", "en", ""},
                      BrowserCase{"script_subtag_skipped", {"zh-Hant-TW"}, "", "zh", "TW"},
                      BrowserCase{"un_area_is_no_country", {"es-419"}, "Europe/Madrid", "es", "ES"},
                      BrowserCase{"underscores_and_case", {"PT_pt"}, "", "pt", "PT"},
                      BrowserCase{"junk_first_tag_skipped", {"*", "x-klingon", "de"}, "Europe/Berlin", "de", "DE"},
                      BrowserCase{"overlong_tag_ignored", {std::string(100, 'a'), "it-IT"}, "", "it", "IT"},
                      BrowserCase{"british_zone", {"en"}, "Europe/London", "en", "GB"}),
    [](const ::testing::TestParamInfo<BrowserCase>& param) { return std::string(param.param.name); });
}  // namespace
