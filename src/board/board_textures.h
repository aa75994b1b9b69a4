#pragma once

#include <memory>

#include "platform/resources/texture.h"

namespace pellora {

// White pictures whose alpha draws the shape; a material's colour tints them.

// Opaque at the centre, fading smoothly to nothing at the edge: a soft shadow.
std::shared_ptr<const Texture> MakeSoftDiscTexture(int size);
// A ring with soft edges, from `inner` to the edge as fractions of the radius.
std::shared_ptr<const Texture> MakeRingTexture(int size, float inner);

// One texel per TrackTexel, in the board's colours, TrackPaletteWidth wide: what a track mesh's texture coordinates
// pick its colours from.
std::shared_ptr<const Texture> MakeTrackPaletteTexture();

}  // namespace pellora
