#pragma once

namespace pellora {

// Where a direction from a ball's centre lands in its skin's texture, for the two ball models.
// Common: the whole ball unrolled as a world map, u the azimuth, v from the south pole (0) to
// the north pole (1). UV1: the upper hemisphere as a disc on the left half of the texture and
// the lower one on the right, each seen from its pole with the angle from the pole growing
// linearly to the disc's rim at the equator.
enum class SkinLayout { Common, UV1 };

struct SkinUv {
  double u = 0.0;
  double v = 0.0;
};

// The direction (x, y, z) need not be of unit length. `lowerHalf` picks UV1's disc for a
// direction on the equator.
SkinUv SkinTextureUv(SkinLayout layout, double x, double y, double z, bool lowerHalf);

// The radius of each of UV1's discs, in texture units.
inline constexpr double SkinDiscRadius = 0.25;

}  // namespace pellora
