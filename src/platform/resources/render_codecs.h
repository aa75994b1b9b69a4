#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/resources/field_codec.h"

namespace pellora {

// A material or mesh named by resource path, or null for none. The resource is loaded when the
// template is read, so a missing one fails there, and every build shares the one object.
template <>
struct Codec<std::shared_ptr<Material>> {
  static void Decode(const Json& in, FieldReader& reader, std::shared_ptr<Material>& out);
};
template <>
struct Codec<std::shared_ptr<const Mesh>> {
  static void Decode(const Json& in, FieldReader& reader, std::shared_ptr<const Mesh>& out);
};

}  // namespace pellora
