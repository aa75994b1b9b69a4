#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace pellora {

class Ball;
class Tile;

// What a ball asks of the level it lies in, which the level manager answers: the tiles, and
// the ball in play. What becomes of a ball is told here as events, for the level's rules to
// judge: the board knows nothing of winning or losing.
class BallBoard {
 public:
  virtual std::vector<Ref<Tile>> GetTiles() = 0;
  // The ball most recently set rolling, by a swipe or a strike.
  virtual Ball* CurBall() const = 0;
  virtual void SetCurBall(Ball* ball) = 0;

  // A struck ball found no path its way and has begun to slip off the board.
  Event<Ball&> OnBallSlippedAway;
  // A ball has dropped into an empty hole.
  Event<Ball&> OnBallDroppedIn;

 protected:
  BallBoard() = default;
  ~BallBoard() = default;
  BallBoard(const BallBoard&) = delete;
  BallBoard& operator=(const BallBoard&) = delete;
};

}  // namespace pellora
