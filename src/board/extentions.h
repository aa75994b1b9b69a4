#pragma once

#include "platform/core/vector3.h"
#include "platform/scene/transform.h"

namespace pellora {

struct Extentions {
  // The transform's world position plus the offset, with no rotation or scale applied.
  static Vector3 GetLocalPoint(const Transform& trans, Vector3 point) { return trans.Position() + point; }
};

}  // namespace pellora
