#pragma once

#include <chrono>
#include <cstdint>

namespace pellora {

// The local clock as a count of 100-nanosecond ticks since midnight at the start of
// 1 January of year 1, in the local time zone.
std::int64_t LocalTicksNow();

// `utc` shifted by the zone's offset from UTC, in those ticks.
std::int64_t TicksFromUnixTime(std::chrono::system_clock::time_point utc, std::chrono::seconds utcOffset);

}  // namespace pellora
