/*
 * Turns a grid of bytes into differences from a predicted value, and back. Both directions call
 * the same Prediction on the same three neighbours, so stored data must be made anew when it
 * changes. `width` must not be 0, as both divide by it.
 */
#include "platform/render/atlas_rows.h"

namespace pellora {
namespace {

// Pixels beyond the left and top edges count as 0.
unsigned Prediction(unsigned left, unsigned up, unsigned upLeft) {
  // Signed, as the gradient may fall below 0: 10 + 20 - 50 is -20 and gives 0, while 200 + 100 -
  // 30 is 270 and gives 255.
  const int gradient = static_cast<int>(left + up) - static_cast<int>(upLeft);
  return gradient < 0 ? 0u : gradient > 255 ? 255u : static_cast<unsigned>(gradient);
}

}  // namespace

std::string PredictAtlasRows(std::string_view distances, std::size_t width) {
  const auto at = [&](std::size_t x, std::size_t y) { return static_cast<unsigned char>(distances[y * width + x]); };
  std::string residuals(distances.size(), '\0');
  for (std::size_t i = 0; i < distances.size(); ++i) {
    const std::size_t x = i % width;
    const std::size_t y = i / width;
    const unsigned left = x > 0 ? at(x - 1, y) : 0u;
    const unsigned up = y > 0 ? at(x, y - 1) : 0u;
    const unsigned upLeft = x > 0 && y > 0 ? at(x - 1, y - 1) : 0u;
    // The cast keeps the low 8 bits: value 5 with prediction 250 is stored as 11, and restoring
    // takes 11 + 250 = 261 back to 5.
    residuals[i] = static_cast<char>(at(x, y) - Prediction(left, up, upLeft));
  }
  return residuals;
}

// Runs before the browser's first frame, in code not yet optimised: plain loops, row by row.
void RestoreAtlasRows(std::string_view residuals, std::size_t width, std::uint8_t* distances, std::size_t stride) {
  const auto* in = reinterpret_cast<const unsigned char*>(residuals.data());
  const std::size_t rows = residuals.size() / width;
  const std::size_t rowStride = width * stride;
  for (std::size_t y = 0; y < rows; ++y) {
    std::uint8_t* row = distances + y * rowStride;
    const std::uint8_t* above = y > 0 ? row - rowStride : nullptr;
    unsigned left = 0;
    unsigned upLeft = 0;
    for (std::size_t x = 0; x < width; ++x) {
      const unsigned up = above != nullptr ? above[x * stride] : 0u;
      left = (in[y * width + x] + Prediction(left, up, upLeft)) & 0xFFu;
      row[x * stride] = static_cast<std::uint8_t>(left);
      // The pixel above this one is the upper-left neighbour of the next.
      upLeft = up;
    }
  }
}

}  // namespace pellora
