#pragma once
// Reads local times in UTC for the life of the object, wherever the machine is.
#include <cstdlib>
#include <ctime>
#include <string>

class ZonaHorariaUtc {
 public:
  ZonaHorariaUtc() {
    const char* tz = std::getenv("TZ");
    had_ = tz != nullptr;
    if (tz) old_ = tz;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  ~ZonaHorariaUtc() {
    if (had_)
      ::setenv("TZ", old_.c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }
  ZonaHorariaUtc(const ZonaHorariaUtc&) = delete;
  ZonaHorariaUtc& operator=(const ZonaHorariaUtc&) = delete;

 private:
  std::string old_;
  bool had_ = false;
};
