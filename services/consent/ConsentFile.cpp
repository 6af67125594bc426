/*
 * Converts a Choice to and from the stored JSON; the reader stops at the first mismatch and gives
 * its reason.
 */
#include "services/consent/ConsentFile.h"

#include "engine/core/SafeJson.h"

namespace consent {

std::optional<Choice> ParseConsentFile(std::string_view text, std::string* why) {
  auto doc = engine::ParseJsonGuarded(text, kMaxFileBytes, kMaxFileDepth, why);
  if (!doc) return std::nullopt;
  auto fail = [why](const char* reason) -> std::optional<Choice> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (!doc->is_object()) return fail("not a JSON object");
  auto version = doc->find("version");
  // The type is checked before the value is read: 1.0 and "1" are refused here, while get would
  // turn 1.0 into 1 and throw on the text.
  if (version == doc->end() || !version->is_number_integer()) return fail("no whole-number \"version\"");
  if (version->get<std::int64_t>() != kFileVersion) return fail("an unknown version");
  auto status = doc->find("status");
  if (status == doc->end() || !status->is_string()) return fail("no \"status\" text");
  const std::string& s = status->get_ref<const std::string&>();
  if (s == "accepted") return Choice::Accepted;
  if (s == "declined") return Choice::Declined;
  return fail("\"status\" is neither accepted nor declined");
}

std::string SerialiseConsentFile(Choice choice) {
  engine::Json j = engine::Json::object();
  // Anything but Accepted is written as declined, so callers must not pass None: it would store a
  // refusal that the person never gave.
  j["status"] = choice == Choice::Accepted ? "accepted" : "declined";
  j["version"] = kFileVersion;
  return j.dump() + "\n";
}

}  // namespace consent
