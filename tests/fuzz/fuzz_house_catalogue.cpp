// The house advert catalogue from arbitrary bytes, against the generated assets folder. Beyond not
// crashing: whatever is accepted keeps within the catalogue's limits, and every picture it keeps
// resolves inside the assets folder.
#include "FuzzSupport.h"

#include "services/ads/AssetPath.h"
#include "services/ads/HouseSource.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path assets = fuzz_support::AssetsDir();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> problems;
  std::string error;
  auto catalogue = ads::ParseHouseCatalogue(text, assets, &problems, &error);
  if (!catalogue) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(catalogue->units.size() <= ads::kMaxUnits);
  for (const auto& [id, unit] : catalogue->units) {
    FUZZ_CHECK(!id.empty() && id.size() <= 64);
    FUZZ_CHECK(unit.fill >= 0 && unit.fill <= 1);
    FUZZ_CHECK(unit.latencySeconds >= 0 && unit.latencySeconds <= ads::kMaxLatencySeconds);
    FUZZ_CHECK(unit.creatives.size() <= ads::kMaxCreativesPerUnit);
    for (const auto& c : unit.creatives) {
      FUZZ_CHECK(ads::ResolveAsset(assets, c.picture, nullptr).has_value());
      FUZZ_CHECK(c.value.amount >= 0 && c.value.amount <= 1'000'000'000'000);
      FUZZ_CHECK(c.value.currency.size() == 3);
      for (char ch : c.value.currency) FUZZ_CHECK(ch >= 'A' && ch <= 'Z');
    }
  }
  for (const auto& p : problems) FUZZ_CHECK(!p.empty());
  return 0;
}
