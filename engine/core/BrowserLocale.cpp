/*
 * Works out a language and a region from a browser's preferred language tags and its time zone.
 * The two are filled separately, each from the first tag that offers it, so they may come from
 * different tags. Only when no tag gives a region is the time zone looked up in a fixed table.
 * Nothing here keeps state, and bad input is skipped rather than reported.
 */
#include "engine/core/BrowserLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace engine {
namespace {
bool AllAlpha(std::string_view s) {
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// The pieces are views into `tag`, so its text must outlive them. At most 8 are returned, which
// bounds the work on a long tag; a trailing separator adds no empty piece, but a leading one does.
std::vector<std::string_view> Subtags(std::string_view tag) {
  std::vector<std::string_view> out;
  while (!tag.empty() && out.size() < 8) {
    std::size_t sep = tag.find_first_of("-_");
    out.push_back(tag.substr(0, sep));
    if (sep == std::string_view::npos) break;
    tag.remove_prefix(sep + 1);
  }
  return out;
}

// "zh-Hant-TW" -> "TW"; "es-419" (a UN area, not a country) and "sr-Latn" -> "".
std::string RegionOfTag(std::string_view tag) {
  auto parts = Subtags(tag);
  // A region can only stand second, or third after a script. Any other piece ends the search, so
  // in "en-u-ca-buddhist" the "u" stops it and "ca" isn't taken for Canada.
  for (std::size_t i = 1; i < parts.size() && i <= 2; ++i) {
    if (parts[i].size() == 4 && AllAlpha(parts[i])) continue;  // a script
    if (parts[i].size() == 2 && AllAlpha(parts[i])) {
      std::string r(parts[i]);
      for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return r;
    }
    break;
  }
  return {};
}
}  // namespace

std::string RegionOfTimeZone(const std::string& timeZone) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 45> kZones = {{
      {"Europe/Vienna", "AT"},     {"Europe/Brussels", "BE"},    {"Europe/Sofia", "BG"},
      {"Europe/Zagreb", "HR"},     {"Asia/Nicosia", "CY"},       {"Asia/Famagusta", "CY"},
      {"Europe/Nicosia", "CY"},    {"Europe/Prague", "CZ"},      {"Europe/Copenhagen", "DK"},
      {"Europe/Tallinn", "EE"},    {"Europe/Helsinki", "FI"},    {"Europe/Mariehamn", "FI"},
      {"Europe/Paris", "FR"},      {"Europe/Berlin", "DE"},      {"Europe/Busingen", "DE"},
      {"Europe/Athens", "GR"},     {"Europe/Budapest", "HU"},    {"Europe/Dublin", "IE"},
      {"Europe/Rome", "IT"},       {"Europe/Riga", "LV"},        {"Europe/Vilnius", "LT"},
      {"Europe/Luxembourg", "LU"}, {"Europe/Malta", "MT"},       {"Europe/Amsterdam", "NL"},
      {"Europe/Warsaw", "PL"},     {"Europe/Lisbon", "PT"},      {"Atlantic/Madeira", "PT"},
      {"Atlantic/Azores", "PT"},   {"Europe/Bucharest", "RO"},   {"Europe/Bratislava", "SK"},
      {"Europe/Ljubljana", "SI"},  {"Europe/Madrid", "ES"},      {"Africa/Ceuta", "ES"},
      {"Atlantic/Canary", "ES"},   {"Europe/Stockholm", "SE"},   {"Atlantic/Reykjavik", "IS"},
      {"Europe/Vaduz", "LI"},      {"Europe/Oslo", "NO"},        {"Europe/London", "GB"},
      {"Europe/Belfast", "GB"},    {"Europe/Zurich", "CH"},      {"Europe/Guernsey", "GG"},
      {"Europe/Jersey", "JE"},     {"Europe/Isle_of_Man", "IM"}, {"Europe/Gibraltar", "GI"},
  }};
  // The match is exact and case-sensitive; an unlisted zone gives an empty region.
  for (const auto& [zone, region] : kZones)
    if (timeZone == zone) return std::string(region);
  return {};
}

LocaleInfo LocaleFromBrowser(const std::vector<std::string>& languages, const std::string& timeZone) {
  LocaleInfo out;
  // {"fr", "es-ES"} gives "fr" and "ES": the first tag sets the language, and the second adds only
  // the region the first lacked.
  for (const auto& tag : languages) {
    if (tag.size() > 64) continue;  // no real tag is that long
    auto parts = Subtags(tag);
    if (out.language.empty() && !parts.empty() && (parts[0].size() == 2 || parts[0].size() == 3) &&
        AllAlpha(parts[0])) {
      for (char c : parts[0]) out.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Asked even when the tag's language was unusable, since its region may still be good.
    if (out.region.empty()) out.region = RegionOfTag(tag);
    if (!out.language.empty() && !out.region.empty()) break;
  }
  if (out.language.empty()) out.language = "en";
  // Comes last because a zone is the weaker sign: {"es"} with "Europe/Madrid" gives "ES", while
  // "es-MX" in the same zone stays "MX".
  if (out.region.empty()) out.region = RegionOfTimeZone(timeZone);
  return out;
}
}  // namespace engine
