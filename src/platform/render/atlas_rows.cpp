#include "platform/render/atlas_rows.h"

#include <algorithm>

namespace pellora {
namespace {

// Pixels beyond the left and top edges count as 0.
int Prediction(const std::string& values, std::size_t at, std::size_t width) {
  const auto value = [&](bool inside, std::size_t where) {
    return inside ? static_cast<int>(static_cast<unsigned char>(values[where])) : 0;
  };
  const bool left = at % width != 0;
  const bool up = at >= width;
  return std::clamp(value(left, at - 1) + value(up, at - width) - value(left && up, at - width - 1), 0, 255);
}

}  // namespace

std::string PredictAtlasRows(const std::string& distances, std::size_t width) {
  std::string residuals(distances.size(), '\0');
  for (std::size_t at = 0; at < distances.size(); ++at) {
    residuals[at] =
        static_cast<char>(static_cast<unsigned char>(distances[at]) - Prediction(distances, at, width));
  }
  return residuals;
}

std::string RestoreAtlasRows(const std::string& residuals, std::size_t width) {
  std::string distances(residuals.size(), '\0');
  for (std::size_t at = 0; at < residuals.size(); ++at) {
    distances[at] =
        static_cast<char>(static_cast<unsigned char>(residuals[at]) + Prediction(distances, at, width));
  }
  return distances;
}

}  // namespace pellora
