#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pellora {

// The font atlas's distances as the baker ships them: each byte less its prediction from the
// left, upper and upper-left neighbours (their gradient, kept within a byte), modulo 256.
// Distances change smoothly, so what is left is mostly small and gzip packs it below the
// PNG it replaced, while undoing it is one pass with no decoder. `width` pixels a row.
std::string PredictAtlasRows(std::string_view distances, std::size_t width);
// Writes distance i at `distances[i * stride]`, so that it can land straight in one channel of
// a picture; `distances` holds at least `residuals.size() * stride` bytes.
void RestoreAtlasRows(std::string_view residuals, std::size_t width, std::uint8_t* distances, std::size_t stride);

}  // namespace pellora
