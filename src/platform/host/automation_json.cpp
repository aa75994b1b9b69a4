/*
 * Writes a vector as one complete array value.
 */
#include "platform/host/automation_json.h"

namespace pellora {

void WriteVector(JsonWriter& out, Vector3 v) {
  out.BeginArray();
  out.Float(v.x);
  out.Float(v.y);
  out.Float(v.z);
  out.EndArray();
}

}  // namespace pellora
