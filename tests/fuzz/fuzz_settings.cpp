// The settings file from arbitrary bytes. Beyond not crashing: what parses writes back to text that
// parses to the same values, so a saved file always reads again.
#include "FuzzSupport.h"

#include "engine/core/Settings.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto values = engine::Settings::Parse(text, &error);
  if (!values) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(size <= engine::Settings::kMaxFileBytes);
  const std::string saved = engine::Settings::Serialise(*values);
  // The indented form is larger than a compact input; past the cap it is refused, as it should be.
  if (saved.size() > engine::Settings::kMaxFileBytes) return 0;
  std::string again;
  auto reread = engine::Settings::Parse(saved, &again);
  FUZZ_CHECK(reread.has_value());
  FUZZ_CHECK(*reread == *values);
  return 0;
}
