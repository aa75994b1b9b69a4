#pragma once

#include "platform/render/color.h"

namespace pellora {

// The board's colours: a calm night-blue room, ivory tiles with taupe tracks, ink-dark holes,
// and a warm ring that tells the player's ball from the others at a glance.
struct BoardPalette {
  static constexpr Color Background{0.122f, 0.165f, 0.267f, 1.0f};
  static constexpr Color Backdrop{0.184f, 0.235f, 0.357f, 1.0f};
  static constexpr Color Tile{0.929f, 0.902f, 0.851f, 1.0f};
  static constexpr Color Groove{0.604f, 0.553f, 0.486f, 1.0f};
  static constexpr Color Hole{0.075f, 0.086f, 0.133f, 1.0f};
  static constexpr Color Shadow{0.035f, 0.047f, 0.090f, 0.55f};
  static constexpr Color PlayerRing{0.980f, 0.773f, 0.306f, 0.9f};
};

}  // namespace pellora
