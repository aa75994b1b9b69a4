#include "tools/levels/level_rig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level_tool/edge_boards.h"
#include "tests/level_tool/scratch_levels.h"
#include "tools/levels/board_key.h"
#include "tools/levels/replay.h"

namespace pellora {
namespace {

using levels::MoveOutcome;
using testing::LevelOf;

// Restoring a board puts back what a move changed, so a move played twice gives the same board.
TEST(LevelRigTest, ARestoredBoardPlaysLikeTheFirstTime) {
  std::string tiles;
  for (int z = 0; z < 4; ++z) {
    tiles += R"({"template": "Board/Tile_Straight", "position": [0, 0, )" + std::to_string(z) + "]},";
  }
  const testing::ScratchLevels resources;
  resources.Write(1, LevelOf(tiles + R"({"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
                                        {"template": "Board/Ball", "position": [0, 0, 0.5]},
                                        {"template": "Board/Hole", "position": [0, 0, 2]},
                                        {"template": "Board/Hole", "position": [0, 0, 3]})"));
  levels::LevelRig rig(resources.Root());
  std::string error;
  ASSERT_TRUE(rig.Load(1, error)) << error;
  const BoardState start = rig.Capture();
  ASSERT_EQ(rig.Play(Direction::Up).outcome, MoveOutcome::Rest);
  const std::string afterPush = levels::BoardKey(rig.Capture());
  ASSERT_EQ(rig.Play(Direction::Up).outcome, MoveOutcome::Won);
  rig.Restore(start);
  EXPECT_EQ(levels::BoardKey(rig.Capture()), levels::BoardKey(start));
  EXPECT_EQ(rig.Play(Direction::Up).outcome, MoveOutcome::Rest);
  EXPECT_EQ(levels::BoardKey(rig.Capture()), afterPush);
}

// A ball circling a ring of turns: neither a board nor a loss, for the rig and for a player's
// swipe through the automation interface alike.
TEST(LevelRigTest, ABallCirclingALoopNeverComesToRest) {
  const testing::ScratchLevels resources;
  resources.Write(1, levels::LevelJson(testing::EdgeBoards().back().level, 1));
  {
    // One engine at a time: the replay makes its own.
    levels::LevelRig rig(resources.Root());
    std::string error;
    ASSERT_TRUE(rig.Load(1, error)) << error;
    EXPECT_EQ(rig.Play(Direction::Left).outcome, MoveOutcome::Endless);
  }
  EXPECT_EQ(levels::Replay(resources.Root(), 1, {Direction::Left}).outcome, MoveOutcome::Endless);
}

}  // namespace
}  // namespace pellora
