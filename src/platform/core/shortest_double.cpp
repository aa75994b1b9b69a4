/*
 * Prints the float in its shortest round-trip decimal form and parses that as a double, falling
 * back on plain widening.
 */
#include "platform/core/shortest_double.h"

#include <charconv>

namespace pellora {

double ShortestDouble(float value) {
  char text[32] = {};
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = static_cast<double>(value);
  if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
  return shortest;
}

}  // namespace pellora
