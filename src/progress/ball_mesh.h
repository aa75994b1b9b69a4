#pragma once

#include "platform/render/mesh.h"
#include "progress/skin_layout.h"

namespace pellora {

// The ball models' sphere, a diameter of one (the model's scale is the ball's diameter), its
// texture coordinates those of the layout. A latitude-longitude sphere of 32 slices and 16
// stacks; UV1's two hemispheres are separate bands, each with its own disc.
Mesh MakeBallMesh(SkinLayout layout);

}  // namespace pellora
