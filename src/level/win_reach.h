#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "level/board_state.h"
#include "tools/levels/level_spec.h"
#include "tools/levels/model/board_model.h"

namespace pellora {

// Which boards of a level can still be won, read off the level's whole board graph as the level
// tool's rules model plays it. The search is made in slices, a number of boards at a time, so
// that a level with thousands of boards costs its load nothing and no frame much: a move takes
// far longer to come to rest than the slices take to finish.
class WinReach {
 public:
  // Boards searched in a slice, one slice a frame: about 1.5 ms in the web build, a fifth of
  // that natively. The largest level shipped so far (4,776 boards) is done in 16 frames.
  static constexpr int SliceBoards = 300;
  // A graph larger than this is searched no further; the boards beyond are never called lost.
  static constexpr int MostBoards = 200000;

  // `level` lists the balls in the order the board snapshots will (the player's among them, at
  // `playerBall`) and the holes in theirs. Nullopt, with `error` saying why, for a board the
  // model cannot read. Nothing is searched yet.
  static std::optional<WinReach> Start(levels::LevelSpec level, int playerBall, std::string& error);
  // Started and searched to the end at once.
  static std::optional<WinReach> Work(levels::LevelSpec level, int playerBall, std::string& error);

  // Searches up to `boards` more boards; true once the whole graph is searched and judged.
  bool Search(int boards);
  bool Done() const { return done_; }

  // True only for a board the finished search reached and searched from, from which no
  // sequence of swipes wins. Before the search is done, for a board it does not know, or one
  // whose outcome only the engine can tell, false: the notice must not lie about a board that
  // can still be won.
  bool IsDoomed(const BoardState& board) const;

  // The boards the search reached, and of them those called lost once it is done.
  int Boards() const { return static_cast<int>(boards_.size()); }
  int LostBoards() const { return lost_; }

 private:
  struct Board {
    levels::ModelState state;
    // The boards each swipe leads to, -1 for none.
    std::array<int, 4> next{-1, -1, -1, -1};
    // A win, or something only the engine can tell, is one swipe away; or it was not searched.
    bool mayWin = false;
  };

  explicit WinReach(levels::BoardModel model) : model_(std::move(model)) {}

  // The board's place in boards_, or -1; Add puts it there first, unless the search is full.
  int Find(const levels::ModelState& state) const;
  int Add(const levels::ModelState& state);
  void Place(std::size_t board);
  void Judge();
  std::optional<levels::ModelState> ToModel(const BoardState& board) const;

  levels::BoardModel model_;
  // Snapshot ball i is the model's ball modelBall_[i]; the model's first is the player's.
  std::vector<int> modelBall_;
  std::vector<Board> boards_;
  // Open addressing over boards_ by the model's hash: a slot holds a board's index plus one.
  std::vector<int> slots_;
  std::size_t searched_ = 0;
  bool done_ = false;
  int lost_ = 0;
  // Where balls rest, by their place on the half-unit grid: sorted, when the search ends, for a
  // binary search.
  std::vector<std::pair<std::uint32_t, std::uint8_t>> pointAt_;
};

}  // namespace pellora
