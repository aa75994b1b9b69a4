/*
 * Checks the level generator in two ways: that a seed decides its boards, and that its boards load
 * in the engine and vary in their tracks. Boards produces the sample for both tests, and Shape
 * gives them the same limits. Boards are compared as level JSON, and the same JSON is written to a
 * scratch folder for the rig to load.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/level_tool/scratch_levels.h"
#include "tools/levels/generator.h"
#include "tools/levels/level_rig.h"

namespace pellora {
namespace {

// Boards as a run makes them: random ones, each followed by a chain of changes.
std::vector<levels::LevelSpec> Boards(std::uint64_t seed, const levels::GeneratorShape& shape) {
  // One generator serves the whole run, so each board depends on the calls made before it as well
  // as on the seed.
  levels::Generator generator(seed);
  std::vector<levels::LevelSpec> boards;
  for (int start = 0; start < 3; ++start) {
    boards.push_back(generator.Next(shape));
    // Each change starts from the board just added, so changes pile up along the chain. Three
    // starts with twelve changes each give 39 boards.
    for (int change = 0; change < 12; ++change) boards.push_back(generator.Vary(boards.back(), shape));
  }
  return boards;
}

levels::GeneratorShape Shape() {
  levels::GeneratorShape shape;
  shape.columns = 5;
  shape.rows = 7;
  shape.balls = 6;
  shape.holes = 3;
  shape.joinChance = 0.8;
  shape.stubChance = 0.3;
  return shape;
}

TEST(GeneratorTest, TheSameSeedMakesTheSameBoards) {
  const std::vector<levels::LevelSpec> first = Boards(7, Shape());
  const std::vector<levels::LevelSpec> again = Boards(7, Shape());
  const std::vector<levels::LevelSpec> other = Boards(8, Shape());
  ASSERT_EQ(first.size(), again.size());
  bool differs = false;
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(levels::LevelJson(first[i], 1), levels::LevelJson(again[i], 1)) << "board " << i;
    // One differing board is enough, as two seeds may agree on some. Indexing other is in range
    // because Boards returns the same number for any seed.
    differs = differs || levels::LevelJson(first[i], 1) != levels::LevelJson(other[i], 1);
  }
  EXPECT_TRUE(differs) << "another seed, other boards";
}

// Every board, changed or not, is one the game loads, within the shape's size; the changes
// reach the tracks themselves, and the tracks use every piece of the tile set.
TEST(GeneratorTest, ChangedBoardsKeepTheLayoutRulesAndChangeTheirTracks) {
  const levels::GeneratorShape shape = Shape();
  const std::vector<levels::LevelSpec> boards = Boards(3, shape);
  const testing::ScratchLevels resources;
  levels::LevelRig rig(resources.Root());
  std::set<std::string> tracks;
  bool turn = false;
  bool crossing = false;
  bool junction = false;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    const levels::LevelSpec& board = boards[i];
    // Level 1 is overwritten on each pass, so the write has to come before the load or the rig
    // would read the previous board.
    resources.Write(1, levels::LevelJson(board, 1));
    std::string error;
    EXPECT_TRUE(rig.Load(1, error)) << "board " << i << ":\n" << error;
    EXPECT_FALSE(board.balls.empty());
    EXPECT_FALSE(board.holes.empty());
    tracks.insert(levels::TrackForm(board));
    for (const levels::TileSpec& tile : board.tiles) {
      EXPECT_TRUE(tile.x >= 0 && tile.x < shape.columns && tile.z >= 0 && tile.z < shape.rows)
          << "board " << i << " tile at " << tile.x << ", " << tile.z;
      // With a single segment front and back are the same one, so this covers tiles of one or two
      // segments. Two straights count as a crossing, and two segments with at least one bend as a
      // junction.
      const bool straights = levels::IsStraight(tile.segments.front()) && levels::IsStraight(tile.segments.back());
      turn = turn || (tile.segments.size() == 1 && !straights);
      crossing = crossing || (tile.segments.size() == 2 && straights);
      junction = junction || (tile.segments.size() == 2 && !straights);
    }
  }
  // The three fresh boards give at most three track forms, so more than six means the changes
  // themselves added at least four.
  EXPECT_GT(tracks.size(), 6u) << "changes that reach the tracks";
  EXPECT_TRUE(turn);
  EXPECT_TRUE(crossing);
  EXPECT_TRUE(junction);
}

}  // namespace
}  // namespace pellora
