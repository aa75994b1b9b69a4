#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ball.h"
#include "level/board_state.h"
#include "level/level_manager.h"
#include "platform/core/direction.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/engine.h"
#include "tools/levels/move_outcome.h"

namespace pellora::levels {

struct MoveResult {
  MoveOutcome outcome = MoveOutcome::Refused;
  // For a lost move: what lost it.
  std::string why;
  int steps = 0;
};

// The game scene in a headless engine whose every frame is one physics step, so that a move
// costs the steps it takes and the balls' timed routines still run between them. One level
// instance serves every move: a board is put back the way undo puts it back.
class LevelRig {
 public:
  // Game time a move may take before it counts as endless; the replay keeps the same bound.
  // A ball crosses a tile in half a second, so any move that ends on a board that fits a
  // phone ends long before.
  static constexpr double MaxMoveSeconds = 100.0;

  explicit LevelRig(const std::filesystem::path& resourceRoot);
  ~LevelRig();
  LevelRig(const LevelRig&) = delete;
  LevelRig& operator=(const LevelRig&) = delete;

  // Loads template `number` through the level manager. False when the game refuses it; `error`
  // then holds the log's reasons, one a line.
  bool Load(int number, std::string& error);

  BoardState Capture() const;
  void Restore(const BoardState& state);
  // One swipe as the player makes it, then physics steps until every ball rests or the level
  // is decided.
  MoveResult Play(Direction direction);

  Engine& GetEngine() { return *engine_; }
  LevelManager& Levels();
  Ball* PlayerBall() const { return player_; }

 private:
  void Step();
  // Decided, or at rest; nothing while a ball still rolls.
  std::optional<MoveResult> Judge() const;

  std::unique_ptr<Engine> engine_;
  Ball* player_ = nullptr;
  // Each ball's body as the template makes it, which a ball that dropped into a hole has lost.
  std::vector<RigidbodyConstraints> bodies_;
  int maxStepsPerMove_ = 0;
};

}  // namespace pellora::levels
