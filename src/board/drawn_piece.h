#pragma once

#include <memory>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace pellora {

class GameObject;

// A child of `parent` that only draws `mesh` in `material`: a piece of the board's look.
GameObject& AddDrawnPiece(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                          std::shared_ptr<Material> material);

}  // namespace pellora
