#include "level/win_reach.h"

#include <algorithm>
#include <cmath>

namespace pellora {
namespace {

using levels::GridPoint;
using levels::ModelState;
using levels::MoveOutcome;

constexpr auto AllDirections = AllValues<Direction>();

std::uint32_t Key(GridPoint p) {
  return static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x2)) << 16 | static_cast<std::uint16_t>(p.z2);
}

// Only these end a move on a board to search from; a win or an outcome the engine must tell
// keeps a win possible, and a loss or a refusal leads nowhere.
bool KeepsAWin(MoveOutcome outcome) {
  return outcome == MoveOutcome::Won || outcome == MoveOutcome::Unmodelled || outcome == MoveOutcome::Endless;
}

}  // namespace

std::optional<WinReach> WinReach::Start(levels::LevelSpec level, int playerBall, std::string& error) {
  const int balls = static_cast<int>(level.balls.size());
  if (playerBall < 0 || playerBall >= balls) {
    error = "the level has no player ball";
    return std::nullopt;
  }
  // The model drives its first ball; the others keep their order behind it.
  std::swap(level.balls[0], level.balls[static_cast<std::size_t>(playerBall)]);
  std::optional<levels::BoardModel> model = levels::BoardModel::Build(level, error);
  if (!model) return std::nullopt;
  WinReach reach(std::move(*model));
  for (int i = 0; i < balls; ++i) reach.modelBall_.push_back(i == playerBall ? 0 : i == 0 ? playerBall : i);
  reach.slots_.assign(1024, 0);
  reach.Add(reach.model_.Start());
  return reach;
}

std::optional<WinReach> WinReach::Work(levels::LevelSpec level, int playerBall, std::string& error) {
  std::optional<WinReach> reach = Start(std::move(level), playerBall, error);
  while (reach && !reach->Search(MostBoards)) {
  }
  return reach;
}

int WinReach::Find(const ModelState& state) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = levels::Hash(state) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const int held = slots_[slot] - 1;
    if (boards_[static_cast<std::size_t>(held)].state == state) return held;
  }
  return -1;
}

int WinReach::Add(const ModelState& state) {
  if (const int held = Find(state); held >= 0) return held;
  if (boards_.size() >= static_cast<std::size_t>(MostBoards)) return -1;
  boards_.push_back({state});
  // Kept at most half full, so a search for a board not there soon meets a free slot.
  if (boards_.size() * 2 < slots_.size()) {
    Place(boards_.size() - 1);
  } else {
    slots_.assign(slots_.size() * 2, 0);
    for (std::size_t b = 0; b < boards_.size(); ++b) Place(b);
  }
  return static_cast<int>(boards_.size()) - 1;
}

void WinReach::Place(std::size_t board) {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = levels::Hash(boards_[board].state) & mask;
  while (slots_[slot] != 0) slot = (slot + 1) & mask;
  slots_[slot] = static_cast<int>(board) + 1;
}

bool WinReach::Search(int boards) {
  for (int n = 0; n < boards && !done_ && searched_ < boards_.size(); ++n, ++searched_) {
    for (const Direction swipe : AllDirections) {
      const levels::ModelMove move = model_.Play(boards_[searched_].state, swipe);
      if (KeepsAWin(move.outcome)) boards_[searched_].mayWin = true;
      if (move.outcome != MoveOutcome::Rest) continue;
      const int next = Add(move.next);
      // A board past the limit is not searched, so a win may lie beyond it.
      if (next < 0) boards_[searched_].mayWin = true;
      boards_[searched_].next[static_cast<std::size_t>(swipe)] = next;
    }
  }
  if (!done_ && searched_ == boards_.size()) Judge();
  return done_;
}

// A board from which a win may still come is one a swipe from a win, or from a board that is:
// worked backwards over the swipes from those, so each board is looked at once.
void WinReach::Judge() {
  const std::size_t count = boards_.size();
  // Each board's parents, flat: those of board b at parents[first[b]] up to first[b + 1].
  std::vector<int> first(count + 1, 0);
  for (const Board& board : boards_) {
    for (const int next : board.next) {
      if (next >= 0) ++first[static_cast<std::size_t>(next) + 1];
    }
  }
  for (std::size_t b = 0; b < count; ++b) first[b + 1] += first[b];
  std::vector<int> parents(static_cast<std::size_t>(first[count]));
  std::vector<int> filled(first.begin(), first.end() - 1);
  std::vector<int> open;
  for (std::size_t b = 0; b < count; ++b) {
    for (const int next : boards_[b].next) {
      if (next >= 0) parents[static_cast<std::size_t>(filled[static_cast<std::size_t>(next)]++)] = static_cast<int>(b);
    }
    if (boards_[b].mayWin) open.push_back(static_cast<int>(b));
  }
  while (!open.empty()) {
    const std::size_t b = static_cast<std::size_t>(open.back());
    open.pop_back();
    for (int p = first[b]; p < first[b + 1]; ++p) {
      Board& parent = boards_[static_cast<std::size_t>(parents[static_cast<std::size_t>(p)])];
      if (parent.mayWin) continue;
      parent.mayWin = true;
      open.push_back(parents[static_cast<std::size_t>(p)]);
    }
  }
  std::vector<bool> seen(levels::BoardModel::MaxPoints, false);
  for (const Board& board : boards_) {
    if (!board.mayWin) ++lost_;
    for (std::size_t b = 0; b < modelBall_.size(); ++b) {
      const std::uint8_t at = board.state.at[b];
      if (at == ModelState::InHole || seen[at]) continue;
      seen[at] = true;
      pointAt_.emplace_back(Key(model_.Point(at)), at);
    }
  }
  std::sort(pointAt_.begin(), pointAt_.end());
  done_ = true;
}

std::optional<ModelState> WinReach::ToModel(const BoardState& board) const {
  if (board.balls.size() != modelBall_.size()) return std::nullopt;
  ModelState state;
  for (std::size_t i = 0; i < board.balls.size(); ++i) {
    const BallData& ball = board.balls[i];
    std::uint8_t at = ModelState::InHole;
    if (!ball.hasIntoHole) {
      const std::uint32_t key = Key(
          {static_cast<int>(std::lround(ball.curPos.x * 2.0f)), static_cast<int>(std::lround(ball.curPos.z * 2.0f))});
      const auto found = std::lower_bound(pointAt_.begin(), pointAt_.end(), std::pair{key, std::uint8_t{0}});
      if (found == pointAt_.end() || found->first != key) return std::nullopt;
      at = found->second;
    }
    state.at[static_cast<std::size_t>(modelBall_[i])] = at;
  }
  for (std::size_t h = 0; h < board.holes.size(); ++h) {
    if (board.holes[h]) state.holes |= 1u << h;
  }
  return state;
}

bool WinReach::IsDoomed(const BoardState& board) const {
  if (!done_) return false;
  const std::optional<ModelState> state = ToModel(board);
  const int found = state ? Find(*state) : -1;
  return found >= 0 && !boards_[static_cast<std::size_t>(found)].mayWin;
}

}  // namespace pellora
