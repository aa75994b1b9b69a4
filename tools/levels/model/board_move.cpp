#include "tools/levels/model/board_model.h"

namespace pellora::levels {
namespace {

// The points where a ball rests, for the one question a rolling ball asks at every segment's end.
class Resting {
 public:
  Resting(const ModelState& board, int balls) {
    for (int i = 0; i < balls; ++i) {
      if (board.at[static_cast<std::size_t>(i)] != ModelState::InHole) Set(board.at[static_cast<std::size_t>(i)]);
    }
  }
  bool Has(std::uint8_t p) const { return (bits_[p >> 6] >> (p & 63)) & 1u; }
  void Set(std::uint8_t p) { bits_[p >> 6] |= std::uint64_t{1} << (p & 63); }
  void Clear(std::uint8_t p) { bits_[p >> 6] &= ~(std::uint64_t{1} << (p & 63)); }

 private:
  std::uint64_t bits_[4] = {};
};

int BallAt(const ModelState& board, int balls, std::uint8_t point) {
  for (int i = 0; i < balls; ++i) {
    if (board.at[static_cast<std::size_t>(i)] == point) return i;
  }
  return -1;
}

}  // namespace

// One ball rolls at a time: a striker eases to the end of its segment, where the struck ball
// stood, while the struck ball takes its direction on. What that easing may touch is the
// engine's physics, so a move that comes back to a ball it set rolling, or crosses a tile where
// one eases, is left to the engine (Unmodelled).
ModelMove BoardModel::Play(const ModelState& board, Direction swipe) const {
  ModelMove move;
  move.next = board;
  ModelState& next = move.next;
  std::uint8_t at = board.at[0];
  if (at == ModelState::InHole || Step(at, swipe).to == ModelStep::Nowhere) return move;

  Resting resting(board, balls_);
  resting.Clear(at);
  int runner = 0;
  Direction heading = swipe;
  std::uint64_t easing = 0;
  move.moved = 1;
  // A ball that rolls this many segments without striking one has come round a loop.
  const int loopBound = 4 * static_cast<int>(points_.size());
  int rolled = 0;
  for (;;) {
    const ModelStep& step = Step(at, heading);
    if (step.to == ModelStep::Nowhere) {
      next.at[static_cast<std::size_t>(runner)] = at;
      move.outcome = MoveOutcome::Rest;
      return move;
    }
    const std::uint64_t tile = std::uint64_t{1} << step.tile;
    if ((easing & tile) != 0) {
      move.outcome = MoveOutcome::Unmodelled;
      return move;
    }
    move.tiles |= tile;
    if (step.hole >= 0 && (next.holes & (1u << step.hole)) == 0) {
      next.holes |= 1u << step.hole;
      next.at[static_cast<std::size_t>(runner)] = ModelState::InHole;
      if (runner != 0) {
        move.outcome = MoveOutcome::Rest;
      } else if (next.holes == allHoles_) {
        move.outcome = MoveOutcome::Won;
      } else {
        move.outcome = MoveOutcome::Lost;
        move.loss = Loss::DropsEarly;
      }
      return move;
    }
    if (resting.Has(step.to)) {
      const int struck = BallAt(next, balls_, step.to);
      if ((move.moved & (1u << struck)) != 0) {
        move.outcome = MoveOutcome::Unmodelled;
        return move;
      }
      ++move.strikes;
      next.at[static_cast<std::size_t>(runner)] = step.to;
      if (Step(step.to, step.exit).to == ModelStep::Nowhere) {
        move.outcome = MoveOutcome::Lost;
        move.loss = Loss::SlipsOff;
        move.lostBall = struck;
        return move;
      }
      easing |= tile;
      move.moved |= 1u << struck;
      runner = struck;
      rolled = 0;
    } else if (++rolled > loopBound) {
      move.outcome = MoveOutcome::Endless;
      return move;
    }
    at = step.to;
    heading = step.exit;
  }
}

}  // namespace pellora::levels
