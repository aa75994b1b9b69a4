/*
 * Formats the system clock's UTC time into a suffix for the given name; it never checks whether
 * the name is taken, so the caller must raise `attempt`.
 */
#include "platform/prefs/corrupt_copy.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace pellora {

std::string CorruptCopyName(std::string_view name, int attempt) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc = {};
  gmtime_r(&now, &utc);
  // strftime's browser form is 4 KB of JavaScript for this one stamp.
  char stamp[80] = {};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 print as 202403; zero padding makes
  // stamps sort by time.
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec);
  std::string copy(name);
  copy.append(".corrupt-").append(stamp);
  // The stamp resolves only to seconds, so copies made within one second differ by this suffix
  // alone.
  if (attempt > 1) copy.append("-").append(std::to_string(attempt));
  return copy;
}

}  // namespace pellora
