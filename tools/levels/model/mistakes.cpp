/*
 * Estimates how often a player who looks one swipe ahead steps from a board that can still be won
 * to one that cannot. Each run walks the search graph depth first, keeping the boards it stands on
 * as a line and going back one board when nothing is left to try. It ends when a winning swipe is
 * available. MeasureMistakes averages the count over seeded runs and keeps the worst.
 */
#include "tools/levels/model/mistakes.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "tools/levels/model/seeded_random.h"

namespace pellora::levels {
namespace {

// What a swipe looks like to the player before it makes it: worth more the higher.
enum class Looks { Passed, Plain, FillsHole, SetsUpWin };

// Holds a reference to the graph, which must outlive it. The distances to a win are worked out
// once and serve every run; the other marks belong to a single run.
class Player {
 public:
  explicit Player(const StateGraph& graph)
      : graph_(graph),
        toWin_(SwipesToWin(graph)),
        doomed_(graph.nodes.size()),
        onLine_(graph.nodes.size()),
        tried_(graph.nodes.size()) {}

  int Play(SeededRandom& random) {
    std::fill(doomed_.begin(), doomed_.end(), std::uint8_t{0});
    std::fill(onLine_.begin(), onLine_.end(), std::uint8_t{0});
    std::vector<int> line;
    Enter(line, 0);
    int mistakes = 0;
    while (!line.empty()) {
      const int board = line.back();
      // The winning swipe itself is not played, so a start board that wins in one swipe gives 0
      // mistakes.
      if (CanWin(board)) return mistakes;
      const int swipe = Choose(board, random);
      if (swipe < 0) {
        // Doomed means exhausted by this run. The parent board keeps its tried bit, so the walk
        // does not come straight back.
        doomed_[Index(board)] = 1;
        onLine_[Index(board)] = 0;
        line.pop_back();
        continue;
      }
      tried_[Index(board)] |= static_cast<std::uint8_t>(1u << swipe);
      const int next = Node(board).moves[static_cast<std::size_t>(swipe)].child;
      // Only the swipe that crosses over counts; going deeper among lost boards adds nothing.
      // Backing out and crossing over again by another swipe adds 1 more.
      if (toWin_[Index(board)] >= 0 && toWin_[Index(next)] < 0) ++mistakes;
      Enter(line, next);
    }
    // Only a board that cannot be won runs out of swipes at the start.
    return mistakes;
  }

 private:
  static std::size_t Index(int board) { return static_cast<std::size_t>(board); }
  const GraphNode& Node(int board) const { return graph_.nodes[Index(board)]; }

  void Enter(std::vector<int>& line, int board) {
    line.push_back(board);
    onLine_[Index(board)] = 1;
    // Clearing here is why Play need not reset tried_ between runs: the bits are read only for the
    // board at the end of the line, which has been through Enter.
    tried_[Index(board)] = 0;
  }

  bool CanWin(int board) const {
    const auto& moves = Node(board).moves;
    return std::any_of(moves.begin(), moves.end(), [](const GraphMove& m) { return m.outcome == MoveOutcome::Won; });
  }

  // A swipe that comes to rest on another board, one not known to be doomed.
  bool Opens(int board, const GraphMove& move) const {
    return move.outcome == MoveOutcome::Rest && move.child >= 0 && move.child != board && !doomed_[Index(move.child)];
  }

  // Seen from the board before: every swipe from `board` loses, changes nothing or is known doomed.
  bool LooksLost(int board) const {
    const auto& moves = Node(board).moves;
    return std::none_of(moves.begin(), moves.end(),
                        [&](const GraphMove& m) { return m.outcome == MoveOutcome::Won || Opens(board, m); });
  }

  Looks Judge(int board, int swipe) const {
    if ((tried_[Index(board)] >> swipe) & 1u) return Looks::Passed;
    const GraphMove& move = Node(board).moves[static_cast<std::size_t>(swipe)];
    // Opens must be asked first, since it rules out a negative child before that child is used as
    // an index.
    if (!Opens(board, move) || onLine_[Index(move.child)] || LooksLost(move.child)) return Looks::Passed;
    if (CanWin(move.child)) return Looks::SetsUpWin;
    const bool fills = std::popcount(Node(move.child).board.holes) > std::popcount(Node(board).board.holes);
    return fills ? Looks::FillsHole : Looks::Plain;
  }

  // The swipe it makes, or -1 when none is left to try.
  int Choose(int board, SeededRandom& random) const {
    Looks best = Looks::Passed;
    int ways[4];
    int count = 0;
    for (int swipe = 0; swipe < 4; ++swipe) {
      const Looks looks = Judge(board, swipe);
      if (looks < best || looks == Looks::Passed) continue;
      // A better look discards the ways gathered so far. Plain, FillsHole, Passed, FillsHole
      // leaves swipes 1 and 3, and the random draw picks between those two.
      if (looks > best) count = 0;
      best = looks;
      ways[count++] = swipe;
    }
    return count == 0 ? -1 : ways[random.Below(count)];
  }

  const StateGraph& graph_;
  const std::vector<int> toWin_;
  std::vector<std::uint8_t> doomed_;
  std::vector<std::uint8_t> onLine_;
  std::vector<std::uint8_t> tried_;
};

}  // namespace

Mistakes MeasureMistakes(const StateGraph& graph, const MistakeOptions& options) {
  Mistakes result;
  if (graph.nodes.empty() || options.runs <= 0) return result;
  Player player(graph);
  long total = 0;
  for (int run = 0; run < options.runs; ++run) {
    // Each run has a generator of its own, so the same seed and graph give the same result again.
    SeededRandom random(options.seed * 0x100000001B3ull + static_cast<std::uint64_t>(run) + 0x5EED);
    const int made = player.Play(random);
    total += made;
    result.most = std::max(result.most, made);
  }
  result.mean = static_cast<double>(total) / options.runs;
  return result;
}

}  // namespace pellora::levels
