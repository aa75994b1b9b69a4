/*
 * Turns the system clock's time into local ticks by adding the zone's UTC offset and the ticks
 * before 1970.
 */
#include "platform/device/local_clock.h"

#include <ctime>
#include <ratio>

namespace pellora {
namespace {
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 719,162 days from 1 January of year 1 to 1 January 1970.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
}  // namespace

std::int64_t TicksFromUnixTime(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset) {
  return TicksAtUnixEpoch + std::chrono::duration_cast<Ticks>(utc.time_since_epoch() + utcOffset).count();
}

std::int64_t LocalTicksNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset belongs to this very moment, so daylight saving is included: a zone one hour ahead
  // adds 36,000,000,000 ticks.
  return TicksFromUnixTime(now, std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace pellora
