#pragma once

#include "platform/render/color.h"

namespace pellora {

// The board's colours: a calm night-blue room, ivory tiles with ink-blue tracks (a turn a
// lighter blue, so it reads apart from a straight that shares its tile), a coral brink where a
// track runs off the board and an amber bar where it stops, ink-dark holes, a warm ring that
// tells the player's ball from the others at a glance, and a coral ring around what lost.
struct BoardPalette {
  static constexpr Color Background{0.122f, 0.165f, 0.267f, 1.0f};
  static constexpr Color Backdrop{0.184f, 0.235f, 0.357f, 1.0f};
  static constexpr Color Tile{0.945f, 0.922f, 0.871f, 1.0f};
  static constexpr Color Straight{0.153f, 0.212f, 0.329f, 1.0f};
  static constexpr Color Turn{0.345f, 0.486f, 0.690f, 1.0f};
  static constexpr Color Brink{0.914f, 0.376f, 0.298f, 1.0f};
  static constexpr Color StopBar{0.961f, 0.702f, 0.259f, 1.0f};
  static constexpr Color Hole{0.075f, 0.086f, 0.133f, 1.0f};
  static constexpr Color Shadow{0.035f, 0.047f, 0.090f, 0.55f};
  static constexpr Color PlayerRing{0.980f, 0.773f, 0.306f, 0.9f};
  // A lost board: the veil over it, and the ring around what went wrong.
  static constexpr Color LossVeil{0.027f, 0.035f, 0.071f, 0.6f};
  static constexpr Color LossMark{1.0f, 0.431f, 0.341f, 1.0f};
  // The ring that flashes out where two balls meet.
  static constexpr Color Strike{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace pellora
