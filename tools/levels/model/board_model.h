#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/direction.h"
#include "tools/levels/level_spec.h"
#include "tools/levels/move_outcome.h"

namespace pellora::levels {

// A board as the rules model keeps it: every ball's point, or the mark of a ball in a hole, and
// the holes that hold one. Boards the game's undo cannot tell apart are equal; which hole a ball
// dropped into is told only by the holes' flags, as undo tells it.
struct ModelState {
  static constexpr std::size_t MaxBalls = 28;
  static constexpr std::uint8_t InHole = 255;
  std::array<std::uint8_t, MaxBalls> at{};
  std::uint32_t holes = 0;
  bool operator==(const ModelState&) const = default;
};
static_assert(sizeof(ModelState) == 32, "a board is four words, for hashing");

std::uint64_t Hash(const ModelState& board);

// Where a ball at a point goes on in a direction: the far end of the segment it takes, the
// direction it then heads in, the tile, and the hole it rolls across on the way, if any.
struct ModelStep {
  static constexpr std::uint8_t Nowhere = 255;
  std::uint8_t to = Nowhere;
  Direction exit = Direction::Up;
  std::uint8_t tile = 0;
  std::int8_t hole = -1;
};

enum class Loss : std::uint8_t { None, SlipsOff, DropsEarly };

// What lost a level, in the words the level tool's engine side uses: the slipping ball by the
// name its template gives it (the player's is ball 0).
std::string LossText(Loss loss, int lostBall);

struct ModelMove {
  MoveOutcome outcome = MoveOutcome::Refused;
  // The board the move leaves; for a won or lost move, as it stood when the level was decided.
  ModelState next;
  Loss loss = Loss::None;
  // For a slip: the ball that slips.
  int lostBall = -1;
  // The balls set rolling, and the tiles rolled over.
  std::uint32_t moved = 0;
  std::uint64_t tiles = 0;
  int strikes = 0;
};

// The game prefers a straight segment to a turn leaving the same point in the same direction.
// TurnFirst is that rule broken on purpose, for the check that the engine catches a model that
// drifts from it.
enum class JunctionRule { StraightFirst, TurnFirst };

// The rules of the board as plain data: points on the half-unit grid, a table from (point,
// direction) to the next step, holes and balls; a move rolls the current ball from step to
// step, hands its direction on to a ball it strikes and drops balls into empty holes, as the
// game's balls do. The board comes from a level as the tool describes it (level_spec.h).
class BoardModel {
 public:
  static constexpr int MaxTiles = 64;
  static constexpr int MaxHoles = 32;
  static constexpr int MaxPoints = ModelStep::Nowhere;

  // Nullopt, with `error` naming the piece and what is wrong, for a board outside what the model
  // knows: more pieces than its limits, a ball off the segment ends, a hole off a straight tile.
  static std::optional<BoardModel> Build(const LevelSpec& level, std::string& error,
                                         JunctionRule rule = JunctionRule::StraightFirst);

  const ModelState& Start() const { return start_; }
  ModelMove Play(const ModelState& board, Direction swipe) const;

  int Balls() const { return balls_; }
  int HoleCount() const { return static_cast<int>(holes_.size()); }
  int TileCount() const { return tiles_; }
  std::uint32_t AllHoles() const { return allHoles_; }
  GridPoint Point(std::uint8_t index) const { return points_[index]; }
  GridPoint HoleAt(int hole) const { return holes_[static_cast<std::size_t>(hole)]; }
  const ModelStep& Step(std::uint8_t point, Direction direction) const {
    return steps_[point][static_cast<std::size_t>(direction)];
  }

 private:
  std::vector<GridPoint> points_;
  std::vector<std::array<ModelStep, 4>> steps_;
  std::vector<GridPoint> holes_;
  ModelState start_;
  int balls_ = 0;
  int tiles_ = 0;
  std::uint32_t allHoles_ = 0;
};

}  // namespace pellora::levels
