#pragma once

#include <memory>

#include "platform/render/mesh.h"

namespace pellora {

// A round pit with its opening at y = 0, centred on the origin: a floor at -depth, a wall that
// widens from bottomRadius to topRadius (equal radii: a cup; a narrower floor: a bowl that
// guides a ball to its centre), and a flat rim out to topRadius + rimWidth. Faces show into
// the pit and up from the rim.
struct CupShape {
  float topRadius = 0.3f;
  float bottomRadius = 0.3f;
  float depth = 0.3f;
  float rimWidth = 0.2f;
  int segments = 16;
};

std::shared_ptr<const Mesh> MakeCupMesh(const CupShape& shape);

}  // namespace pellora
