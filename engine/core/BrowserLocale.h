#pragma once
// The device's language and region as a browser tells them: its list of preferred languages
// (BCP 47 tags such as "es-ES", "fr", "zh-Hant-TW") and its IANA time zone. Phones often list a
// bare "es" or "fr", with no region; the region then comes from the next tag that has one, and
// else from the time zone. Pure, so that every host and test can use it.
#include "engine/core/Device.h"

#include <string>
#include <vector>

namespace engine {
// language: the first tag's primary subtag, lower case ("en" when none is usable).
// region: upper-case ISO 3166 code, or empty when neither the tags nor the zone name one.
LocaleInfo LocaleFromBrowser(const std::vector<std::string>& languages, const std::string& timeZone);

// The country of a European time zone ("Europe/Madrid" -> "ES"), or empty. Only the zones of the
// countries where consent rules apply are known: a zone elsewhere tells nothing we act on.
std::string RegionOfTimeZone(const std::string& timeZone);
}  // namespace engine
