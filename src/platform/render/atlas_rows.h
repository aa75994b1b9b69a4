#pragma once

#include <cstddef>
#include <string>

namespace pellora {

// The font atlas's distances as the baker ships them: each byte less its prediction from the
// left, upper and upper-left neighbours (their gradient, kept within a byte), modulo 256.
// Distances change smoothly, so what is left is mostly small and gzip packs it below the
// PNG it replaced, while undoing it is one pass with no decoder. `width` pixels a row.
std::string PredictAtlasRows(const std::string& distances, std::size_t width);
std::string RestoreAtlasRows(const std::string& residuals, std::size_t width);

}  // namespace pellora
