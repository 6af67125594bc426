#pragma once
// The device's language and region, as the platform tells them (Platform.h's DeviceLocale, installed
// by the host), unless overridden. On POSIX systems they come from the locale variables, resolved
// by ResolveLocale with the POSIX/gettext precedence (SDL's own locale call reads only LANG and
// LANGUAGE): the locale is the first non-empty of LC_ALL, LC_MESSAGES, LANG; unless that locale is
// "C" or "POSIX", the first usable entry of the LANGUAGE list names the language instead.
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct LocaleInfo {
  std::string language;  // lower-case ISO 639 code, "en" when nothing usable is set
  std::string region;    // upper-case ISO 3166 code, or empty
};

using EnvReader = std::function<std::optional<std::string>(const char* name)>;
LocaleInfo ResolveLocale(const EnvReader& env);

// Main thread only (the overrides are plain globals).
class Device {
 public:
  static std::string Language();
  static std::string Region();
  static bool RegionInEea();
  // Where the device's own answer comes from; without one the device is "en" with no region.
  static void UseLocaleSource(std::function<LocaleInfo()> source);
  // Overrides (command line, tests). An empty value returns to the locale source.
  static void OverrideLanguage(std::string code);
  static void OverrideRegion(std::string code);
  static bool IsEeaRegion(const std::string& region);
};

}  // namespace engine
