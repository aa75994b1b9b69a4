#pragma once

namespace pellora {

// Linear RGBA in [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr bool operator==(const Color&) const = default;
};

}  // namespace pellora
