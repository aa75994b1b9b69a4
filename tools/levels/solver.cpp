/*
 * Searches a level's boards breadth first: it restores a known board in the rig, plays each
 * direction from it and captures what comes to rest. One vector of nodes in order of discovery
 * serves as both queue and tree, and BoardKey decides whether two boards are the same. Once the
 * search ends, winnability is spread back along the recorded children to count dead boards.
 */
#include "tools/levels/solver.h"

#include <deque>
#include <unordered_map>

namespace pellora::levels {
namespace {

constexpr auto AllDirections = AllValues<Direction>();

// `parent` and `via` record only the first way a board was reached, with -1 for the start.
// `children` also links to boards found earlier, which the backward pass needs. Links are indices
// because the vector moves its nodes as it grows.
struct Node {
  BoardState board;
  int parent = -1;
  Direction via = Direction::Up;
  int depth = 0;
  bool canWin = false;
  std::vector<int> children;
};

// Climbs to the start, putting each swipe in front: if Up led from 0 to 1 and Left from 1 to 4,
// index 4 gives Up, Left.
std::vector<Direction> PathTo(const std::vector<Node>& nodes, int index) {
  std::vector<Direction> path;
  for (int at = index; nodes[static_cast<std::size_t>(at)].parent >= 0; at = nodes[static_cast<std::size_t>(at)].parent) {
    path.insert(path.begin(), nodes[static_cast<std::size_t>(at)].via);
  }
  return path;
}

}  // namespace

Solution Solve(LevelRig& rig, const SolveLimits& limits) {
  Solution solution;
  std::vector<Node> nodes;
  std::unordered_map<std::string, int> seen;
  nodes.push_back({rig.Capture(), -1, Direction::Up, 0, false, {}});
  seen.emplace(BoardKey(nodes.front().board), 0);

  // The vector grows during the loop, hence the index and the fresh size test. The second
  // condition is needed because the `break` below leaves only the inner loop.
  for (std::size_t at = 0; at < nodes.size() && !(limits.stopAtEndless && solution.endlessCount > 0); ++at) {
    for (const Direction direction : AllDirections) {
      // Each Play moves the rig on, so the board is put back before every direction.
      rig.Restore(nodes[at].board);
      const MoveResult result = rig.Play(direction);
      solution.steps += result.steps;
      if (at == 0) solution.firstMoves.push_back({direction, result.outcome});
      if (result.outcome == MoveOutcome::Refused) continue;
      if (result.outcome == MoveOutcome::Won) {
        nodes[at].canWin = true;
        // Nodes are visited in order of depth, so the first win found is a shortest one.
        if (!solution.solvable) {
          solution.solvable = true;
          solution.swipes = PathTo(nodes, static_cast<int>(at));
          solution.swipes.push_back(direction);
        }
        continue;
      }
      if (result.outcome == MoveOutcome::Endless) {
        ++solution.endlessCount;
        if (solution.endless.size() < limits.keepLosing) {
          solution.endless.push_back(PathTo(nodes, static_cast<int>(at)));
          solution.endless.back().push_back(direction);
        }
        if (limits.stopAtEndless) {
          solution.complete = false;
          break;
        }
        continue;
      }
      if (result.outcome == MoveOutcome::Lost) {
        ++solution.losingCount;
        if (solution.losing.size() < limits.keepLosing) {
          std::vector<Direction> swipes = PathTo(nodes, static_cast<int>(at));
          swipes.push_back(direction);
          solution.losing.push_back({std::move(swipes), result.why});
        }
        continue;
      }
      BoardState board = rig.Capture();
      // A new key is given the index its node is about to take; a known key keeps its old one.
      const auto [found, fresh] = seen.emplace(BoardKey(board), static_cast<int>(nodes.size()));
      if (fresh) {
        if (static_cast<int>(nodes.size()) >= limits.maxStates) {
          solution.complete = false;
          // No node will be pushed for this board, so its key must go too, or a later match would
          // link to a wrong index.
          seen.erase(found);
          continue;
        }
        const int depth = nodes[at].depth + 1;
        nodes.push_back({std::move(board), static_cast<int>(at), direction, depth, false, {}});
      }
      nodes[at].children.push_back(found->second);
    }
  }

  // Which boards can still be won: back from those with a winning swipe, to a fixed point.
  for (bool changed = true; changed;) {
    // With boards 0, 1, 2 in a chain and a win from 2, the first pass marks 1, the second marks 0,
    // and the third changes nothing and ends the loop.
    changed = false;
    for (Node& node : nodes) {
      if (node.canWin) continue;
      for (const int child : node.children) {
        if (!nodes[static_cast<std::size_t>(child)].canWin) continue;
        node.canWin = true;
        changed = true;
        break;
      }
    }
  }
  solution.states = static_cast<int>(nodes.size());
  // After an incomplete search this also counts boards whose wins were not reached.
  for (const Node& node : nodes) solution.deadStates += node.canWin ? 0 : 1;
  return solution;
}

// Plays on from the board the rig holds, without restoring one. Refused swipes do not stop the
// sequence, and an empty one gives Rest.
MoveResult PlaySequence(LevelRig& rig, const std::vector<Direction>& swipes) {
  MoveResult result{MoveOutcome::Rest, "", 0};
  for (const Direction direction : swipes) {
    result = rig.Play(direction);
    if (result.outcome != MoveOutcome::Rest && result.outcome != MoveOutcome::Refused) return result;
  }
  return result;
}

std::string SwipesText(const std::vector<Direction>& swipes) {
  std::string text;
  for (const Direction direction : swipes) {
    if (!text.empty()) text += ' ';
    text += NameOf(direction);
  }
  return text;
}

}  // namespace pellora::levels
