#pragma once

#include "platform/core/json_writer.h"
#include "platform/core/vector3.h"

namespace pellora {

// The double whose shortest decimal form is the float's, so 0.1f reads 0.1 and not
// 0.10000000149011612.
double JsonFloat(float value);
// [x, y, z], each in its float's shortest form.
void WriteVector(JsonWriter& out, Vector3 v);

}  // namespace pellora
