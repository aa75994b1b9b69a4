#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/resources/texture.h"

namespace pellora {

// A software driver samples a texture whose sides are not powers of two with a pipeline of its
// own, so a picture drawn at its own size (no mip chain, wrapping across its width and clamped
// at its top and bottom) is uploaded padded to powers of two and drawn from a part of it.

// The smallest power of two at least two texels wider than a side that is not one.
int PaddedSide(int side);

// `from` in the corner of a texture whose sides are powers of two, its first row first, sampled
// as `from` itself where it is drawn, soft edges reaching past it included: the columns right of
// it go on from its first column, and those left of its first (the padded texture's last) lead
// up to its last, half the padding each, as wrapping across would; the rows after its last
// repeat it, as clamping would. Sides already powers of two come back as they are.
Texture PaddedToPowerOfTwo(Texture from);

// The part of a padded texture's coordinates, across and up, that `texture` fills.
TexCoord PaddedExtent(const std::shared_ptr<const Texture>& texture);

}  // namespace pellora
