#pragma once

#include <memory>
#include <vector>

#include "platform/core/vector3.h"
#include "platform/render/mesh.h"

namespace pellora {

// The board's pieces, each in its object's local frame with y up.

// A hole through a tile's top, in the tile's frame.
struct TileOpening {
  Vector3 centre;
  float radius = 0.0f;
};

struct TileShape {
  // Half the side of the flat top, and of the foot of the bevel around it.
  float topHalf = 0.43f;
  float footHalf = 0.47f;
  float cornerRadius = 0.12f;
  float bevelDrop = 0.05f;
  // The top's height; balls rest on it.
  float top = -0.225f;
};

// A rounded square with a bevelled edge, the top cut open where a hole goes through it.
std::shared_ptr<const Mesh> MakeTileMesh(const TileShape& shape, const std::vector<TileOpening>& openings);

// A V-shaped track along `line` (points in the tile's frame), lying on the tile's top, left
// out over the openings and cut at the bevel's foot. Where it crosses one of `others` (the
// tile's other tracks) its walls give way to the other's floor.
std::shared_ptr<const Mesh> MakeGrooveMesh(const TileShape& shape, const std::vector<Vector3>& line,
                                           const std::vector<TileOpening>& openings,
                                           const std::vector<std::vector<Vector3>>& others = {});

// A flat disc of radius 0.5 at y = 0, texture coordinates spanning it, for shadows and rings.
std::shared_ptr<const Mesh> MakeDiscMesh(int segments);

// A rounded plate of the given size at y = 0, with a bevel down to its edge.
std::shared_ptr<const Mesh> MakePlateMesh(float width, float depth, float cornerRadius);

}  // namespace pellora
