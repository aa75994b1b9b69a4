/*
 * Converts floats and vectors to JSON numbers that print as briefly as the float would.
 */
#include "platform/host/automation_json.h"

#include <charconv>

#include "platform/core/json.h"

namespace pellora {

double JsonFloat(float value) {
  char text[32] = {};
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = static_cast<double>(value);
  // If formatting fails, shortest keeps the plainly widened value.
  if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
  return shortest;
}

Json JsonVector(Vector3 v) { return Json::array({JsonFloat(v.x), JsonFloat(v.y), JsonFloat(v.z)}); }

}  // namespace pellora
