#pragma once

#include <array>

#include "platform/core/direction.h"
#include "platform/core/vector3.h"

namespace pellora {

struct Const {
  // Settings store keys, the design's home for them although the player data and the skin
  // catalogue read and write them; an unlock flag's key is the prefix followed by the skin id.
  // The game's own keys sit beside what they keep (PlayerData, EffectManager, NoWinNotice).
  static constexpr const char* PLAYER_CURLEVEL = "PLAYER_CURLEVEL";
  static constexpr const char* PLAYER_COIN = "PLAYER_COIN";
  static constexpr const char* PLAYER_CURSKIN = "PLAYER_CURSKIN";
  static constexpr const char* PLAYER_SKIN_UNLOCKED = "PLAYER_SKIN_UNLOCKED_";

  // Screen-plane unit vectors (x right, y up), indexed by Direction.
  static constexpr std::array<Vector3, 4> Directions = {Vector3{0, 1, 0}, Vector3{0, -1, 0}, Vector3{-1, 0, 0},
                                                        Vector3{1, 0, 0}};

  static constexpr Vector3 DirectionVector(Direction d) { return Directions[static_cast<int>(d)]; }

  // The same directions on the board, in the horizontal plane: Up is +Z.
  static constexpr Vector3 BoardVector(Direction d) {
    const Vector3 screen = DirectionVector(d);
    return {screen.x, 0.0f, screen.y};
  }
};

}  // namespace pellora
