// The stored consent answer from arbitrary bytes. Beyond not crashing: a refusal gives a reason, and
// an answer that parses is written back to text that parses to the same answer.
#include "FuzzSupport.h"

#include "services/consent/ConsentFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  auto choice = consent::ParseConsentFile(text, &why);
  if (!choice) {
    FUZZ_CHECK(!why.empty());
    return 0;
  }
  FUZZ_CHECK(size <= consent::kMaxFileBytes);
  FUZZ_CHECK(*choice == consent::Choice::Accepted || *choice == consent::Choice::Declined);
  std::string again;
  auto reread = consent::ParseConsentFile(consent::SerialiseConsentFile(*choice), &again);
  FUZZ_CHECK(reread == choice);
  return 0;
}
