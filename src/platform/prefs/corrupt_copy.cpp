/*
 * Names a corrupt copy by the current UTC time to the second, so two copies within one second
 * differ only if their attempt does.
 */
#include "platform/prefs/corrupt_copy.h"

#include <chrono>
#include <ctime>

namespace pellora {

std::string CorruptCopyName(std::string_view name, int attempt) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc = {};
  gmtime_r(&now, &utc);
  char stamp[32] = {};
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::string copy(name);
  copy.append(".corrupt-").append(stamp);
  if (attempt > 1) copy.append("-").append(std::to_string(attempt));
  return copy;
}

}  // namespace pellora
