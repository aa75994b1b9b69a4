/*
 * Turns the built level's world positions into the rules model's integers, giving a snapshot that
 * later moves do not update. Tiles become cells with pairs of edges, while balls and holes become
 * points on a grid twice as fine.
 */
#include "level/board_reading.h"

#include <cmath>

#include "level/level_manager.h"
#include "level/player.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

using levels::Edge;
using levels::GridPoint;

// Doubling keeps half-unit places whole: x 1.5 becomes 3. Rounding, not truncating, absorbs float
// drift, so 1.4999 also gives 3.
GridPoint OnGrid(Vector3 position) {
  return {static_cast<int>(std::lround(position.x * 2.0f)), static_cast<int>(std::lround(position.z * 2.0f))};
}

// The edge a track's end lies on, from the tile's centre to the end.
Edge EdgeOf(Vector3 offset) {
  if (std::fabs(offset.x) > std::fabs(offset.z)) return offset.x > 0.0f ? Edge::Right : Edge::Left;
  return offset.z > 0.0f ? Edge::Up : Edge::Down;
}

}  // namespace

BoardReading ReadBoard(LevelManager& levels) {
  BoardReading reading;
  levels::LevelSpec& board = reading.level;
  for (const Ref<Tile>& tile : levels.GetTiles()) {
    const Vector3 centre = tile->transform().Position();
    // Tile cells are in whole units, not doubled as OnGrid's points are.
    levels::TileSpec spec{static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.z)), {}};
    // The tile's check points are world positions by now.
    for (const BallPath& path : tile->paths) {
      spec.segments.push_back({EdgeOf(path.checkPoints[0] - centre), EdgeOf(path.checkPoints[1] - centre)});
    }
    board.tiles.push_back(std::move(spec));
  }
  const std::vector<Ref<Ball>>& balls = levels.Session().Balls();
  for (std::size_t i = 0; i < balls.size(); ++i) {
    const Ball& ball = *balls[i];
    // Taken from the ball's record, not its transform, which can differ while the ball moves.
    board.balls.push_back(OnGrid(ball.data.curPos));
    if (ball.gameObject().GetComponent<Player>() != nullptr) reading.playerBall = static_cast<int>(i);
  }
  for (const Ref<Hole>& hole : levels.Session().Holes()) board.holes.push_back(OnGrid(hole->transform().Position()));
  return reading;
}

}  // namespace pellora
