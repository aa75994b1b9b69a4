#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tools/levels/level_spec.h"
#include "tools/levels/move_outcome.h"

namespace pellora::testing {

// Small boards made by hand, each around one rule of the board: what its first swipe does, as
// the game does it.
struct EdgeBoard {
  const char* name;
  levels::LevelSpec level;
  Direction swipe;
  levels::MoveOutcome outcome;
  friend void PrintTo(const EdgeBoard& board, std::ostream* out) { *out << board.name; }
};

inline std::vector<EdgeBoard> EdgeBoards() {
  using levels::Edge;
  using levels::MoveOutcome;
  using levels::TileSpec;
  const std::vector<levels::SegmentSpec> v{{Edge::Down, Edge::Up}};
  const std::vector<levels::SegmentSpec> h{{Edge::Left, Edge::Right}};
  const auto column = [&](int x, int from, int to) {
    std::vector<TileSpec> tiles;
    for (int z = from; z <= to; ++z) tiles.push_back({x, z, v});
    return tiles;
  };
  const auto with = [](std::vector<TileSpec> tiles, const std::vector<TileSpec>& more) {
    tiles.insert(tiles.end(), more.begin(), more.end());
    return tiles;
  };
  std::vector<EdgeBoard> boards;
  // The struck ball stands at the top end: it slips off. Down turns away to the hole.
  boards.push_back({"StrikeIntoASlipAway",
                    {with(column(0, 0, 1), {{0, -1, {{Edge::Up, Edge::Right}}}, {1, -1, h}, {2, -1, h}}),
                     {{0, -1}, {0, 3}},
                     {{4, -2}},
                     {},
                     ""},
                    Direction::Up,
                    MoveOutcome::Lost});
  // Three balls in a row, each struck by the one before; the last rolls into the hole.
  boards.push_back({"ChainPushOfThree",
                    {column(0, 0, 4), {{0, -1}, {0, 1}, {0, 3}, {0, 5}}, {{0, 8}}, {}, ""},
                    Direction::Up,
                    MoveOutcome::Rest});
  // The pushed ball fills the near hole; the player then rolls over it into the far one.
  boards.push_back({"FilledHoleRolledOver",
                    {column(0, 0, 3), {{0, -1}, {0, 1}}, {{0, 4}, {0, 6}}, {}, ""},
                    Direction::Up,
                    MoveOutcome::Rest});
  // Round the corner, then a strike: the struck ball heads the way the turn left the player.
  boards.push_back({"TurnThenPush",
                    {with(column(0, 0, 0), {{0, 1, {{Edge::Down, Edge::Right}}}, {1, 1, h}, {2, 1, h}, {3, 1, h}}),
                     {{0, -1}, {3, 2}},
                     {{6, 2}, {4, 2}},
                     {},
                     ""},
                    Direction::Up,
                    MoveOutcome::Rest});
  // A straight and a turn leave the same point upwards: the straight wins, into the hole.
  boards.push_back(
      {"StraightBeforeTurn",
       {{{0, 0, v}, {0, 1, {{Edge::Down, Edge::Up}, {Edge::Down, Edge::Right}}}, {0, 2, v}, {1, 1, h}, {2, 1, h}},
        {{0, -1}},
        {{0, 4}},
        {},
        ""},
       Direction::Up,
       MoveOutcome::Won});
  // The player rolls over a hole while the other is still empty.
  boards.push_back({"PlayerDropsInFirst",
                    {column(0, 0, 2), {{0, -1}, {0, 5}}, {{0, 0}, {0, 4}}, {}, ""},
                    Direction::Up,
                    MoveOutcome::Lost});
  // Straight across a crossing, half a tile from a ball resting on the other track.
  boards.push_back(
      {"PastABallAtACrossing",
       {with(column(0, 0, 0),
             {{0, 1, {{Edge::Down, Edge::Up}, {Edge::Left, Edge::Right}}}, {0, 2, v}, {-1, 1, h}, {1, 1, h}}),
        {{0, -1}, {1, 2}},
        {{0, 4}},
        {},
        ""},
       Direction::Up,
       MoveOutcome::Won});
  // Four turns in a ring: the ball circles it for ever. The hole, on a track of its own, is
  // there because the game loads no level without one.
  boards.push_back({"LoopNeverRests",
                    {{{0, 0, {{Edge::Up, Edge::Right}}},
                      {1, 0, {{Edge::Left, Edge::Up}}},
                      {1, 1, {{Edge::Down, Edge::Left}}},
                      {0, 1, {{Edge::Right, Edge::Down}}},
                      {3, 3, v}},
                     {{1, 0}},
                     {{6, 6}},
                     {},
                     ""},
                    Direction::Left,
                    MoveOutcome::Endless});
  return boards;
}

}  // namespace pellora::testing
