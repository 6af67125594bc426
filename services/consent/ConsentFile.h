#pragma once
// The stored answer: {"status":"accepted"|"declined","version":1}. The file is read as untrusted
// input: it is small, shallow and exactly of this shape, or it counts as no answer.
#include "services/consent/Consent.h"

#include <string>
#include <string_view>

namespace consent {
inline constexpr std::size_t kMaxFileBytes = 4096;
inline constexpr int kMaxFileDepth = 2;
inline constexpr int kFileVersion = 1;
inline constexpr const char* kFileName = "consent.json";

// Accepted or Declined, or nullopt with the reason.
std::optional<Choice> ParseConsentFile(std::string_view text, std::string* why);
// Only Accepted and Declined are written; None means "no file".
std::string SerialiseConsentFile(Choice choice);
}  // namespace consent
