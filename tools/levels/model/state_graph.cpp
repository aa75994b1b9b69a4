/*
 * Searches the boards a model can reach and answers questions about the resulting graph. Explore
 * uses its growing node list as the breadth-first queue, with a hash index that turns a board met
 * again into a link to its existing node. PathTo follows parents back to the start, while
 * SwipesToWin follows child links backwards from the winning moves.
 */
#include "tools/levels/model/state_graph.h"

#include <deque>

namespace pellora::levels {
namespace {

constexpr auto AllDirections = AllValues<Direction>();

// Open addressing over the nodes' boards: a slot holds a node's index plus one, 0 when free.
class BoardIndex {
 public:
  // The slot count must stay a power of two, since size minus one serves as the mask that picks a
  // slot.
  BoardIndex() : slots_(1024, 0) {}

  // The node that holds `board`, or -1 with the slot where it would go remembered for Add.
  int Find(const std::vector<GraphNode>& nodes, const ModelState& board) {
    std::size_t slot = Hash(board) & (slots_.size() - 1);
    while (slots_[slot] != 0) {
      const int node = slots_[slot] - 1;
      if (nodes[static_cast<std::size_t>(node)].board == board) return node;
      slot = (slot + 1) & (slots_.size() - 1);
    }
    free_ = slot;
    return -1;
  }

  // Call it straight after a Find that missed on this node's board, because free_ is the slot that
  // Find left.
  void Add(const std::vector<GraphNode>& nodes, int node) {
    slots_[free_] = node + 1;
    // The table doubles at half full, the 512th board taking 1024 slots to 2048, so a free slot is
    // always left to end a probe.
    if (static_cast<std::size_t>(++count_) * 2 < slots_.size()) return;
    std::vector<int> old(slots_.size() * 2, 0);
    old.swap(slots_);
    for (const int held : old) {
      if (held == 0) continue;
      std::size_t slot = Hash(nodes[static_cast<std::size_t>(held - 1)].board) & (slots_.size() - 1);
      while (slots_[slot] != 0) slot = (slot + 1) & (slots_.size() - 1);
      slots_[slot] = held;
    }
  }

 private:
  std::vector<int> slots_;
  std::size_t free_ = 0;
  int count_ = 0;
};

}  // namespace

StateGraph Explore(const BoardModel& model, const ExploreLimits& limits) {
  StateGraph graph;
  std::vector<GraphNode>& nodes = graph.nodes;
  BoardIndex index;
  nodes.push_back({});
  nodes.front().board = model.Start();
  index.Find(nodes, nodes.front().board);
  index.Add(nodes, 0);

  for (std::size_t at = 0; at < nodes.size(); ++at) {
    // A limit of 2 still searches from depth 2; the boards found at depth 3 stay unexpanded.
    if (nodes[at].depth > limits.maxDepth) {
      graph.complete = false;
      continue;
    }
    nodes[at].expanded = true;
    for (const Direction direction : AllDirections) {
      const ModelMove played = model.Play(nodes[at].board, direction);
      // Adding a node below may move the whole list, so this reference must not be used after
      // that; the child is set by index instead.
      GraphMove& move = nodes[at].moves[static_cast<std::size_t>(direction)];
      move = {played.outcome, played.loss, -1, played.lostBall, played.moved, played.tiles, played.strikes};
      if (limits.stopAtEndless &&
          (played.outcome == MoveOutcome::Endless || played.outcome == MoveOutcome::Unmodelled)) {
        graph.complete = false;
        return graph;
      }
      if (played.outcome != MoveOutcome::Rest) continue;
      int child = index.Find(nodes, played.next);
      if (child < 0) {
        // At the cap a new board is dropped and its move keeps child -1, but the loop goes on, so
        // moves to known boards are still linked.
        if (static_cast<int>(nodes.size()) >= limits.maxStates) {
          graph.complete = false;
          continue;
        }
        child = static_cast<int>(nodes.size());
        GraphNode fresh;
        fresh.board = played.next;
        fresh.parent = static_cast<int>(at);
        fresh.via = direction;
        fresh.depth = nodes[at].depth + 1;
        nodes.push_back(fresh);
        index.Add(nodes, child);
      }
      nodes[at].moves[static_cast<std::size_t>(direction)].child = child;
    }
  }
  return graph;
}

std::vector<Direction> PathTo(const StateGraph& graph, int node) {
  std::vector<Direction> path;
  for (int at = node; graph.nodes[static_cast<std::size_t>(at)].parent >= 0;
       at = graph.nodes[static_cast<std::size_t>(at)].parent) {
    // The walk meets the last swipe first, so each earlier one goes in front.
    path.insert(path.begin(), graph.nodes[static_cast<std::size_t>(at)].via);
  }
  return path;
}

std::vector<int> SwipesToWin(const StateGraph& graph) {
  const std::size_t count = graph.nodes.size();
  // Back along the moves, from the boards one swipe from a win.
  std::vector<std::vector<int>> parents(count);
  std::vector<int> distance(count, -1);
  std::deque<int> todo;
  for (std::size_t n = 0; n < count; ++n) {
    for (const GraphMove& move : graph.nodes[n].moves) {
      if (move.child >= 0) parents[static_cast<std::size_t>(move.child)].push_back(static_cast<int>(n));
      if (move.outcome == MoveOutcome::Won && distance[n] < 0) {
        distance[n] = 1;
        todo.push_back(static_cast<int>(n));
      }
    }
  }
  while (!todo.empty()) {
    const int n = todo.front();
    todo.pop_front();
    for (const int parent : parents[static_cast<std::size_t>(n)]) {
      // The queue runs in order of distance, so the first value a board gets is its smallest. This
      // also skips a parent listed twice because two of its swipes lead to the same board.
      if (distance[static_cast<std::size_t>(parent)] >= 0) continue;
      distance[static_cast<std::size_t>(parent)] = distance[static_cast<std::size_t>(n)] + 1;
      todo.push_back(parent);
    }
  }
  return distance;
}

}  // namespace pellora::levels
