// Builds without a spelling library (the web build): no dictionary can be opened.
#include "engine/platform/SpellDictionary.h"

namespace engine {
std::unique_ptr<SpellDictionary> SpellDictionary::Open(const std::string& locale, std::string* why) {
  if (why) *why = "this build has no spelling library, so no " + locale + " dictionary";
  return nullptr;
}
}  // namespace engine
