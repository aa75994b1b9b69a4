/*
 * Builds the ten hand-made boards and returns them in level order. Each entry gives its tiles,
 * then its balls with the player's first, then its holes, and ends with the sentence on what it
 * teaches, which the level table looks up by level number. Balls and holes are placed in half
 * tiles: the centre of tile (2, 1) is (4, 2) and the middle of its right edge is (5, 2). Captions
 * and losing swipes are added afterwards by index, so inserting or reordering a board means
 * shifting both.
 */
#include "tools/levels/lessons.h"

#include <iterator>

namespace pellora::levels {
namespace {

// Lower end before upper, left before right: the order in which the generator and the reader also
// keep a straight.
constexpr SegmentSpec Vertical{Edge::Down, Edge::Up};
constexpr SegmentSpec Horizontal{Edge::Left, Edge::Right};

TileSpec At(int x, int z, std::vector<SegmentSpec> segments) { return {x, z, std::move(segments)}; }

}  // namespace

std::vector<LevelSpec> Lessons() {
  std::vector<LevelSpec> lessons;
  lessons.push_back({{At(0, 0, {Vertical}), At(0, 1, {Vertical}), At(0, 2, {Vertical})},
                     {{0, -1}},
                     {{0, 4}},
                     {},
                     "a single roll into a hole"});
  lessons.push_back({{At(0, 0, {Vertical}), At(0, 1, {Vertical}), At(0, 2, {Vertical}), At(0, 3, {Vertical})},
                     {{0, -1}, {0, 1}},
                     {{0, 4}, {0, 6}},
                     {},
                     "pushing a ball into a hole"});
  lessons.push_back(
      {{At(0, 0, {Vertical}), At(0, 1, {{Edge::Down, Edge::Right}}), At(1, 1, {Horizontal}), At(2, 1, {Horizontal})},
       {{0, -1}},
       {{4, 2}},
       {},
       "a turn carries the ball round the corner"});
  lessons.push_back(
      {{At(0, 0, {Vertical}), At(0, 1, {Vertical}), At(0, 2, {Vertical}), At(0, 3, {Vertical}), At(0, 4, {Vertical})},
       {{0, -1}, {0, 1}, {0, 3}},
       {{0, 4}, {0, 6}, {0, 8}},
       {},
       "a chain push: a struck ball strikes the next"});
  // The second ball waits at (0, 3), the open upper end of tile (0, 1) with no tile beyond it. The
  // way to the only hole leads down and round the turn.
  lessons.push_back({{At(0, 0, {Vertical}), At(0, 1, {Vertical}), At(0, -1, {{Edge::Up, Edge::Right}}),
                      At(1, -1, {Horizontal}), At(2, -1, {Horizontal})},
                     {{0, -1}, {0, 3}},
                     {{4, -2}},
                     {},
                     "a ball pushed against the end of its track slips off the board"});
  // The hole at (0, 4) lies on the only way to the one at (4, 6), so it has to be filled before
  // the player ball can pass.
  lessons.push_back({{At(0, 0, {Vertical}), At(0, 1, {Vertical}), At(0, 2, {Vertical}),
                      At(0, 3, {{Edge::Down, Edge::Right}}), At(1, 3, {Horizontal}), At(2, 3, {Horizontal})},
                     {{0, -1}, {0, 1}},
                     {{0, 4}, {4, 6}},
                     {},
                     "a filled hole is rolled over"});
  lessons.push_back(
      {{At(1, 0, {Vertical}), At(1, 1, {Vertical, Horizontal}), At(1, 2, {{Edge::Down, Edge::Left}}),
        At(0, 2, {{Edge::Right, Edge::Down}}), At(0, 1, {{Edge::Up, Edge::Right}}), At(2, 1, {Horizontal})},
       {{2, -1}},
       {{4, 2}},
       {},
       "tracks cross: a ball rolls straight over the crossing, once up and once across"});
  // From (5, 2) the player ball comes in leftwards and takes the turn down toward the ball at (0,
  // 1), with the hole at (0, 0) below it. The hole at (0, 4) is straight up from there.
  lessons.push_back({{At(0, 0, {Vertical}), At(0, 1, {Vertical, {Edge::Down, Edge::Right}}), At(0, 2, {Vertical}),
                      At(1, 1, {Horizontal}), At(2, 1, {Horizontal})},
                     {{5, 2}, {0, 1}},
                     {{0, 0}, {0, 4}},
                     {},
                     "a straight is preferred: from below, the ball goes straight on past the turn it came down"});
  lessons.push_back({{At(0, -1, {Vertical}), At(0, 0, {Vertical}), At(0, 1, {Vertical})},
                     {{0, 1}, {0, -1}},
                     {{0, -2}, {0, 2}},
                     {},
                     "the player ball drops in last: into a hole while another is empty, the level is lost"});
  // The turn joins the right edge to the upper one, so the ball from (5, 2) first reaches the dead
  // end at (0, 3). The hole lies back down the straight.
  lessons.push_back({{At(0, 0, {Vertical}), At(0, 1, {Vertical, {Edge::Up, Edge::Right}}), At(1, 1, {Horizontal}),
                      At(2, 1, {Horizontal})},
                     {{5, 2}},
                     {{0, 0}},
                     {},
                     "a dead end stops a ball: it waits there for the next swipe"});
  // Each lesson's idea as the player reads it on the board: one short line, in the order above.
  const char* const captions[] = {"Swipe to roll into the hole",        "Roll into a ball to push it",
                                  "Turns carry a ball round",           "A pushed ball pushes the next",
                                  "A ball pushed off its track falls",  "A filled hole is rolled over",
                                  "Crossings are rolled straight over", "At a fork a ball goes straight on",
                                  "Your ball must drop in last",        "A ball stops where its track ends"};
  // Captions pair with lessons by position. A new lesson needs its caption at the same place and
  // this number raised.
  static_assert(std::size(captions) == 10, "one caption a lesson");
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    lessons[i].lesson = true;
    lessons[i].caption = captions[i];
  }
  // The losses these two teach are seen before they are avoided: swiping up pushes the ball off
  // its track, and drops the player ball in while the other hole is empty.
  lessons[4].lossDemo = {Direction::Up};
  lessons[8].lossDemo = {Direction::Up};
  return lessons;
}

}  // namespace pellora::levels
