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

// How one end of a track meets the board: another tile's track goes on from it; the tile
// beyond has none there, so a rolling ball stops; or nothing lies beyond, so a struck ball
// slips off the board.
enum class TrackEnd { Joined, Stop, Edge };

// A track in its tile's frame: the points a ball rolls through, and what each end meets.
struct TrackLine {
  std::vector<Vector3> points;
  bool turn = false;
  TrackEnd front = TrackEnd::Joined;
  TrackEnd back = TrackEnd::Joined;
};

// The colours of a tile's tracks, in this order, one texel each of the palette texture a
// track mesh is drawn with (MakeTrackPaletteTexture).
enum class TrackTexel { Margin, Straight, Turn, Edge, Stop, Count };

// The palette's width in texels, the colours first: a power of two, so that a software driver
// samples it with the same pipeline as the board's other textures.
inline constexpr int TrackPaletteWidth = 8;
static_assert(TrackPaletteWidth >= static_cast<int>(TrackTexel::Count));

// Every track of a tile in one mesh, as bands lying on its top and reaching its edges, so they
// meet the neighbours' bands across the gap between tiles. A band is left out over the
// openings, so a track runs up to a hole's rim. Each band lies over the ones before it in
// `lines`, with a margin of the tile's colour around it: where two cross, one passes over.
// An end marked Edge is coloured as a brink, one marked Stop gets a bar across it.
std::shared_ptr<const Mesh> MakeTrackMesh(const TileShape& shape, const std::vector<TrackLine>& lines,
                                          const std::vector<TileOpening>& openings);

// A flat disc of radius 0.5 at y = 0, texture coordinates spanning it, for shadows and rings.
std::shared_ptr<const Mesh> MakeDiscMesh(int segments);

// A rounded plate of the given size at y = 0, with a bevel down to its edge.
std::shared_ptr<const Mesh> MakePlateMesh(float width, float depth, float cornerRadius);

}  // namespace pellora
