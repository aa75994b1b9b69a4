#pragma once

#include "platform/core/json_writer.h"
#include "platform/core/vector3.h"

namespace pellora {

// [x, y, z], each in its float's shortest form (0.1, not 0.10000000149011612).
void WriteVector(JsonWriter& out, Vector3 v);

}  // namespace pellora
