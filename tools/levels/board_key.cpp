/*
 * Writes the balls in list order, then one digit per hole, so the order of both lists counts.
 */
#include "tools/levels/board_key.h"

#include <cmath>

namespace pellora::levels {

std::string BoardKey(const BoardState& state) {
  std::string key;
  for (const BallData& ball : state.balls) {
    if (ball.hasIntoHole) {
      key += "H;";
      continue;
    }
    // Doubling makes half units whole before rounding: x 1.5, z -2 gives "3,-4;".
    key += std::to_string(std::lround(ball.curPos.x * 2.0f)) + ',' + std::to_string(std::lround(ball.curPos.z * 2.0f)) +
           ';';
  }
  for (const bool filled : state.holes) key += filled ? '1' : '0';
  return key;
}

}  // namespace pellora::levels
