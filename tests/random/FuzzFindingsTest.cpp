// What the fuzzers found, seen from where the app meets it: a number too large for any type in a
// settings, consent or advert file, an integer template variable that overflows, and templates
// that multiply into more objects than a scene may hold. (The raw inputs are replayed from
// tests/fuzz/regressions as well.)
#include "support/EngineTest.h"

#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Settings.h"
#include "services/ads/HouseSource.h"
#include "services/consent/ConsentFile.h"
#include "services/consent/LocalSource.h"

#include <limits>
#include <string>

using namespace engine;

namespace {
// Builds like a scene load does; returns the fault, or "" when it builds.
std::string BuildFault(const std::string& json, std::size_t* objects = nullptr) {
  Scene scene("Fuzz");
  scene.SetLoading(true);
  try {
    SceneLoader::Build(scene, json, "fuzz.json", testing_support::AssetsDir());
  } catch (const SceneError& e) {
    return e.what();
  }
  if (objects) *objects = scene.Objects().size();
  return "";
}

// A template of one object with `children` children, used `count` times, plus `extra` plain objects.
std::string Instances(int count, int children, int extra) {
  std::string kids;
  for (int k = 0; k < children; ++k) kids += std::string(k ? "," : "") + "{\"name\":\"c" + std::to_string(k) + "\"}";
  std::string json = "{\"templates\":{\"t\":{\"name\":\"t{i}\",\"children\":[" + kids +
                     "]}},\"objects\":[{\"use\":\"t\",\"count\":" + std::to_string(count) + "}";
  for (int e = 0; e < extra; ++e) json += ",{\"name\":\"x" + std::to_string(e) + "\"}";
  return json + "]}";
}
}  // namespace

class FuzzFindings : public testing_support::EngineTest {};

TEST_F(FuzzFindings, ASettingsFileWithAnOverflowingNumberReadsAsDefaultsAndIsKeptAside) {
  const std::string bad = "{\"Idioma\": 1e400}";
  files_.files["/mem/other.json"] = bad;
  // Before the fix the parser's out_of_range escaped Settings::Open: the app ended at start-up.
  ASSERT_NO_THROW(Settings::Open(files_, "/mem/other.json"));
  EXPECT_FALSE(Settings::Has("Idioma"));
  ASSERT_EQ(LoggedErrors().size(), 1u);
  EXPECT_NE(LoggedErrors()[0].find("not valid JSON"), std::string::npos) << LoggedErrors()[0];
  Settings::SetInt("Idioma", 2);
  ASSERT_TRUE(Settings::Flush());
  EXPECT_EQ(files_.files["/mem/other.json.bak"], bad);
  EXPECT_EQ(Settings::Parse(files_.files["/mem/other.json"], nullptr),
            (std::map<std::string, std::int32_t>{{"Idioma", 2}}));
  // Just inside the range of a double still parses (and is refused as not an integer).
  std::string error;
  EXPECT_FALSE(Settings::Parse("{\"Idioma\": 1e308}", &error));
  EXPECT_NE(error.find("not an integer"), std::string::npos) << error;
}

TEST_F(FuzzFindings, AConsentFileWithAnOverflowingNumberCountsAsNoAnswer) {
  std::string why;
  EXPECT_FALSE(consent::ParseConsentFile("{\"status\":\"accepted\",\"version\":1e999}", &why));
  EXPECT_NE(why.find("not valid JSON"), std::string::npos) << why;
  files_.files["/mem/config/consent.json"] = "{\"status\":\"accepted\",\"version\":-1e999}";
  std::shared_ptr<consent::LocalSource> source;
  ASSERT_NO_THROW(source = std::make_shared<consent::LocalSource>(files_, "/mem/config", ""));
  EXPECT_EQ(source->Current(), consent::Choice::None);
  EXPECT_TRUE(files_.files.count("/mem/config/consent.json.bak"));
  EXPECT_EQ(LoggedErrors().size(), 1u);
}

TEST_F(FuzzFindings, AnAdvertCatalogueWithAnOverflowingNumberTurnsHouseAdvertsOff) {
  files_.files["/mem/assets/ads/catalogue.json"] =
      "{\"units\":{\"u\":{\"latencySeconds\":2e308,\"creatives\":[{\"picture\":\"ads/house_0.png\"}]}}}";
  std::shared_ptr<ads::HouseSource> source;
  ASSERT_NO_THROW(source = ads::HouseSource::FromAssets(files_, "/mem/assets"));
  EXPECT_TRUE(source->Catalogue().units.empty());
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("house adverts are off"), std::string::npos) << Warnings()[0];
}

TEST_F(FuzzFindings, AnOverflowingNumberInASceneIsASceneError) {
  EXPECT_NE(BuildFault("{\"objects\":[{\"name\":\"A\",\"rect\":{\"pos\":[1e400,0]}}]}").find("not valid JSON"),
            std::string::npos);
}

TEST_F(FuzzFindings, IntegerTemplateVariablesStopAtTheEndOfTheRange) {
  auto scene = [](std::int64_t from, std::int64_t step, int count) {
    return "{\"templates\":{\"t\":{\"name\":\"n{i}\",\"rect\":{\"z\":\"{v}\"}}},\"objects\":[{\"use\":\"t\","
           "\"count\":" +
           std::to_string(count) + ",\"vars\":{\"v\":{\"from\":" + std::to_string(from) +
           ",\"step\":" + std::to_string(step) + "}}}]}";
  };
  const std::int64_t max = std::numeric_limits<std::int64_t>::max(), min = std::numeric_limits<std::int64_t>::min();
  std::size_t objects = 0;
  // The last value lands exactly on the end of the range: fine.
  EXPECT_EQ(BuildFault(scene(max - 2, 1, 3), &objects), "");
  EXPECT_EQ(objects, 3u);
  EXPECT_EQ(BuildFault(scene(min + 4, -2, 3)), "");
  // One further, either way, or through the multiplication alone.
  EXPECT_NE(BuildFault(scene(max - 2, 1, 4)).find("variable \"v\" leaves the integer range"), std::string::npos);
  EXPECT_NE(BuildFault(scene(min + 4, -2, 4)).find("leaves the integer range"), std::string::npos);
  EXPECT_NE(BuildFault(scene(0, max / 2 + 1, 3)).find("leaves the integer range"), std::string::npos);
}

TEST_F(FuzzFindings, ASceneHoldsAtMostTenThousandObjectsTemplatesIncluded) {
  ASSERT_EQ(SceneLoader::kMaxObjects, 10000);
  std::size_t objects = 0;
  EXPECT_EQ(BuildFault(Instances(1000, 9, 0), &objects), "");
  EXPECT_EQ(objects, 10000u);
  const std::string fault = BuildFault(Instances(1000, 9, 1));
  EXPECT_NE(fault.find("more than 10000 objects"), std::string::npos) << fault;
  EXPECT_NE(fault.find("object \"x0\""), std::string::npos) << "the fault names the object that did not fit: " << fault;
  // Templates using templates: a thousand of a thousand of a thousand, from a file of 200 bytes.
  const std::string blowup =
      "{\"templates\":{\"a\":{\"name\":\"a{i}\",\"children\":[{\"use\":\"b\",\"count\":1000}]},"
      "\"b\":{\"name\":\"b{i}\",\"children\":[{\"use\":\"c\",\"count\":1000}]},\"c\":{\"name\":\"c{i}\"}},"
      "\"objects\":[{\"use\":\"a\",\"count\":1000}]}";
  EXPECT_NE(BuildFault(blowup).find("more than 10000 objects"), std::string::npos);
}
