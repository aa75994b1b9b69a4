#include "platform/host/automation_json.h"

#include <charconv>

namespace pellora {

double JsonFloat(float value) {
  char text[32] = {};
  const auto written = std::to_chars(text, text + sizeof(text), value);
  double shortest = static_cast<double>(value);
  if (written.ec == std::errc()) std::from_chars(text, written.ptr, shortest);
  return shortest;
}

void WriteVector(JsonWriter& out, Vector3 v) {
  out.BeginArray();
  out.Number(JsonFloat(v.x));
  out.Number(JsonFloat(v.y));
  out.Number(JsonFloat(v.z));
  out.EndArray();
}

}  // namespace pellora
