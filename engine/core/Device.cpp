/*
 * Answers which language and region the device has, and whether consent rules apply there.
 * Overrides win; otherwise the installed locale source is asked on each call, and without one the
 * answer is English with no region. ResolveLocale is a separate way to get a locale, from
 * POSIX-style environment variables read through the given function.
 */
#include "engine/core/Device.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {
namespace {
// Empty means no override. The language is kept as given and parsed on each read, so it may carry
// a region too.
std::string gLanguageOverride, gRegionOverride;

// "es_ES.UTF-8@euro" -> {"es", "ES"}.
LocaleInfo ParseLocaleName(std::string_view name) {
  LocaleInfo out;
  std::size_t end = name.find_first_of(".@");
  if (end != std::string_view::npos) name = name.substr(0, end);
  std::size_t sep = name.find_first_of("_-");
  std::string_view lang = name.substr(0, sep);
  for (char c : lang) {
    // One non-letter in the language rejects the whole name, region included. "C.UTF-8" does pass,
    // as language "c", which is why callers test for "c" and "posix".
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    out.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (sep != std::string_view::npos) {
    for (char c : name.substr(sep + 1)) out.region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

std::function<LocaleInfo()> gLocaleSource;

LocaleInfo SourceLocale() { return gLocaleSource ? gLocaleSource() : LocaleInfo{"en", ""}; }
}  // namespace

LocaleInfo ResolveLocale(const EnvReader& env) {
  std::string locale;
  // The first variable that is set and not empty wins; an empty one counts as unset.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    auto v = env(var);
    if (v && !v->empty()) {
      locale = *v;
      break;
    }
  }
  LocaleInfo base = ParseLocaleName(locale);
  bool cLocale = locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0;
  // Under the C locale the LANGUAGE list is ignored, as gettext does.
  if (!cLocale) {
    if (auto list = env("LANGUAGE"); list && !list->empty()) {
      std::string_view rest = *list;
      while (!rest.empty()) {
        std::size_t colon = rest.find(':');
        LocaleInfo entry = ParseLocaleName(rest.substr(0, colon));
        if (!entry.language.empty() && entry.language != "c" && entry.language != "posix") {
          if (entry.region.empty() && entry.language == base.language) entry.region = base.region;
          // A list entry often names no region, so the main locale lends its own: LANG=de_AT.UTF-8
          // with LANGUAGE=en:de gives "en" and "AT".
          if (entry.region.empty()) entry.region = base.region;
          return entry;
        }
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
      }
    }
  }
  if (base.language.empty() || base.language == "c" || base.language == "posix") {
    return LocaleInfo{"en", ""};
  }
  return base;
}

std::string Device::Language() {
  if (!gLanguageOverride.empty()) return ParseLocaleName(gLanguageOverride).language;
  return SourceLocale().language;
}
std::string Device::Region() {
  if (!gRegionOverride.empty()) return gRegionOverride;
  // A region inside the language override comes before the source's: "es_ES" gives "ES", while a
  // bare "es" leaves the region to the source.
  if (!gLanguageOverride.empty()) {
    auto r = ParseLocaleName(gLanguageOverride).region;
    if (!r.empty()) return r;
  }
  return SourceLocale().region;
}
bool Device::RegionInEea() { return IsEeaRegion(Region()); }
void Device::UseLocaleSource(std::function<LocaleInfo()> source) { gLocaleSource = std::move(source); }
void Device::OverrideLanguage(std::string code) { gLanguageOverride = std::move(code); }
void Device::OverrideRegion(std::string code) {
  // Upper-cased here because IsEeaRegion compares exactly. "EEA" itself is in its list, so it can
  // be given as a region that stands for the whole area.
  for (auto& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  gRegionOverride = std::move(code);
}
bool Device::IsEeaRegion(const std::string& region) {
  // EU members, the EEA's EFTA members, and the UK and Switzerland, whose rules match for consent.
  static constexpr std::array<std::string_view, 33> kEea = {
      "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
      "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH", "EEA"};
  return std::find(kEea.begin(), kEea.end(), region) != kEea.end();
}

}  // namespace engine
