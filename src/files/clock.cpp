/*
 * Splits the current time into local date parts, turning tm's years since 1900 and zero-based
 * months into calendar numbers.
 */
#include "files/clock.h"

#include <ctime>

LocalTime SystemClock::now() const {
  std::time_t seconds = std::time(nullptr);
  std::tm parts{};
#ifdef _WIN32
  localtime_s(&parts, &seconds);
#else
  localtime_r(&seconds, &parts);
#endif
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}
