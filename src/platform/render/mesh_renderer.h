#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace pellora {

// Draws the object's MeshFilter mesh with a material that other renderers may share.
class MeshRenderer : public Component {
 public:
  std::shared_ptr<Material> sharedMaterial;
};

}  // namespace pellora
