#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace pellora {

// The mesh an object shows and, unless told otherwise, the shape of its mesh collider. Meshes
// are immutable once made, so objects share them.
class MeshFilter : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
};

}  // namespace pellora
