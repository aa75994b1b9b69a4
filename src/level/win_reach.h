#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/board_state.h"
#include "tools/levels/level_spec.h"
#include "tools/levels/model/board_model.h"

namespace pellora {

// Which boards of a level can still be won, read off the level's whole board graph as the level
// tool's rules model searches it. Worked out once when a level loads; asked after every move.
class WinReach {
 public:
  // `level` lists the balls in the order the board snapshots will (the player's among them, at
  // `playerBall`) and the holes in theirs. Nullopt, with `error` saying why, for a board the
  // model cannot read.
  static std::optional<WinReach> Work(levels::LevelSpec level, int playerBall, std::string& error);

  // True only for a board the search reached and fully searched from, from which no sequence of
  // swipes wins. A board it does not know, or one whose outcome only the engine can tell, is
  // never called lost: the notice must not lie about a board that can still be won.
  bool IsDoomed(const BoardState& board) const;

  int Boards() const { return static_cast<int>(mayWin_.size()); }

 private:
  struct StateHash {
    std::size_t operator()(const levels::ModelState& board) const { return levels::Hash(board); }
  };

  std::optional<levels::ModelState> ToModel(const BoardState& board) const;

  // Snapshot ball i is the model's ball modelBall_[i]; the model's first is the player's.
  std::vector<int> modelBall_;
  std::unordered_map<std::uint32_t, std::uint8_t> pointAt_;
  std::unordered_map<levels::ModelState, bool, StateHash> mayWin_;
};

}  // namespace pellora
