#include "tools/levels/model/effort.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

#include "tools/levels/model/seeded_random.h"

namespace pellora::levels {
namespace {

// How much more a swipe is worth to the simulated player. The winning roll is hard to miss
// once it is there; a ball into a hole is the plainest progress; a new board beats one seen
// before, the more so the more often it was seen; the player ball rolling into a hole while
// another is empty looks wrong to most players.
constexpr double WinWeight = 12.0;
constexpr double FillWeight = 2.0;
constexpr double FreshWeight = 3.0;
constexpr double EarlyDropWeight = 0.5;
// Swipes in a row that show nothing new before the player starts the level again. Fewer keep it
// from ever walking back through the boards it knows to the ones beyond them.
constexpr int Patience = 30;

// A swipe with chances in proportion to the weights; `pick` is below their sum.
int Choose(const double (&weights)[4], double pick) {
  int chosen = 0;
  for (int d = 0; d < 4; ++d) {
    if (weights[d] <= 0.0) continue;
    chosen = d;
    if (pick < weights[d]) break;
    pick -= weights[d];
  }
  return chosen;
}

struct Player {
  const StateGraph& graph;
  std::vector<int> visits;
  // Per board, the swipes found to lose from it, and whether every swipe from it is known to
  // lose or to lead only to such boards.
  std::vector<std::uint8_t> losing;
  std::vector<std::uint8_t> hopeless;

  double Weight(int board, int direction) const {
    if ((losing[static_cast<std::size_t>(board)] >> direction) & 1) return 0.0;
    const GraphNode& node = graph.nodes[static_cast<std::size_t>(board)];
    const GraphMove& move = node.moves[static_cast<std::size_t>(direction)];
    switch (move.outcome) {
      case MoveOutcome::Won:
        return WinWeight;
      case MoveOutcome::Lost:
        return move.loss == Loss::DropsEarly ? EarlyDropWeight : 1.0;
      case MoveOutcome::Rest: {
        if (move.child < 0 || hopeless[static_cast<std::size_t>(move.child)]) return 0.0;
        const GraphNode& next = graph.nodes[static_cast<std::size_t>(move.child)];
        const int filled = std::popcount(next.board.holes) - std::popcount(node.board.holes);
        const int seen = visits[static_cast<std::size_t>(move.child)];
        return (1.0 + FillWeight * filled) * (seen == 0 ? FreshWeight : 1.0 / (1.0 + seen));
      }
      case MoveOutcome::Refused:
      case MoveOutcome::Endless:
      case MoveOutcome::Unmodelled:
        break;
    }
    return 0.0;
  }

  // Swipes to win, or -1 for a run that does not win within maxSwipes.
  int Play(SeededRandom& random, int maxSwipes) {
    std::fill(visits.begin(), visits.end(), 0);
    std::fill(losing.begin(), losing.end(), std::uint8_t{0});
    std::fill(hopeless.begin(), hopeless.end(), std::uint8_t{0});
    int board = 0;
    visits[0] = 1;
    int stale = 0;
    const auto restart = [&] {
      board = 0;
      ++visits[0];
      stale = 0;
    };
    for (int swipes = 0; swipes < maxSwipes;) {
      double weights[4] = {};
      double total = 0.0;
      for (int d = 0; d < 4; ++d) total += weights[d] = Weight(board, d);
      if (total <= 0.0) {
        // Nothing to learn on this board any more: it is remembered as hopeless.
        if (board == 0) return -1;
        hopeless[static_cast<std::size_t>(board)] = 1;
        restart();
        continue;
      }
      const int direction = Choose(weights, random.Uniform() * total);
      ++swipes;
      const GraphMove& move = graph.nodes[static_cast<std::size_t>(board)].moves[static_cast<std::size_t>(direction)];
      if (move.outcome == MoveOutcome::Won) return swipes;
      if (move.outcome == MoveOutcome::Lost) {
        // Undone at once, and remembered.
        losing[static_cast<std::size_t>(board)] |= static_cast<std::uint8_t>(1u << direction);
        continue;
      }
      board = move.child;
      stale = visits[static_cast<std::size_t>(board)]++ == 0 ? 0 : stale + 1;
      if (stale >= Patience) restart();
    }
    return -1;
  }
};

}  // namespace

Effort MeasureEffort(const StateGraph& graph, const EffortOptions& options) {
  Effort effort;
  if (graph.nodes.empty() || options.runs <= 0) return effort;
  Player player{graph, std::vector<int>(graph.nodes.size()), std::vector<std::uint8_t>(graph.nodes.size()),
                std::vector<std::uint8_t>(graph.nodes.size())};
  std::vector<int> swipes;
  for (int run = 0; run < options.runs; ++run) {
    SeededRandom random(options.seed * 0x100000001B3ull + static_cast<std::uint64_t>(run));
    const int taken = player.Play(random, options.maxSwipes);
    if (taken < 0) ++effort.unfinished;
    swipes.push_back(taken < 0 ? options.maxSwipes : taken);
  }
  effort.mean = std::accumulate(swipes.begin(), swipes.end(), 0.0) / static_cast<double>(swipes.size());
  std::sort(swipes.begin(), swipes.end());
  const std::size_t mid = swipes.size() / 2;
  effort.median = swipes.size() % 2 == 1 ? swipes[mid] : 0.5 * (swipes[mid - 1] + swipes[mid]);
  return effort;
}

}  // namespace pellora::levels
