#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/levels/scratch_levels.h"
#include "tools/levels/replay.h"
#include "tools/levels/solver.h"

namespace pellora {
namespace {

using levels::MoveOutcome;
using testing::LevelOf;

std::string Straights(int count) {
  std::string tiles;
  for (int z = 0; z < count; ++z) {
    tiles += R"({"template": "Board/Tile_Straight", "position": [0, 0, )" + std::to_string(z) + "]},";
  }
  return tiles;
}

const std::string Player = R"({"template": "Board/PlayerBall", "position": [0, 0, -0.5]})";

std::string BallAt(float z) { return R"(, {"template": "Board/Ball", "position": [0, 0, )" + std::to_string(z) + "]}"; }
std::string HoleAt(int x, int z) {
  return R"(, {"template": "Board/Hole", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) + "]}";
}

class SolverTest : public ::testing::Test {
 protected:
  levels::Solution SolveLevel(const std::string& children) {
    resources_.Write(1, LevelOf(children));
    levels::LevelRig rig(resources_.Root());
    std::string error;
    EXPECT_TRUE(rig.Load(1, error)) << error;
    return levels::Solve(rig);
  }

  const std::filesystem::path& Root() const { return resources_.Root(); }

  static std::vector<MoveOutcome> FirstOutcomes(const levels::Solution& s) {
    std::vector<MoveOutcome> outcomes;
    for (const levels::FirstMove& move : s.firstMoves) outcomes.push_back(move.outcome);
    return outcomes;
  }

 private:
  testing::ScratchLevels resources_;
};

TEST_F(SolverTest, OneRollIntoTheOnlyHole) {
  const levels::Solution s = SolveLevel(Straights(3) + Player + HoleAt(0, 2));
  ASSERT_TRUE(s.solvable);
  EXPECT_EQ(s.swipes, std::vector<Direction>{Direction::Up});
  EXPECT_EQ(s.states, 1);
  EXPECT_EQ(FirstOutcomes(s),
            (std::vector<MoveOutcome>{MoveOutcome::Won, MoveOutcome::Refused, MoveOutcome::Refused, MoveOutcome::Refused}));
}

// The struck ball fills the near hole; the player rolls over it into the far one.
TEST_F(SolverTest, APushThenARollOverTheFilledHole) {
  const levels::Solution s = SolveLevel(Straights(4) + Player + BallAt(0.5f) + HoleAt(0, 2) + HoleAt(0, 3));
  ASSERT_TRUE(s.solvable);
  EXPECT_EQ(s.swipes, (std::vector<Direction>{Direction::Up, Direction::Up}));
  // The start, and the player at 0.5 behind the dropped ball; Down from there goes back to -0.5.
  EXPECT_EQ(s.states, 3);
  EXPECT_EQ(s.deadStates, 0);
}

// With one hole, pushing the ball into it leaves the player nowhere to drop: never won.
TEST_F(SolverTest, ALevelWithNoWayToWin) {
  const levels::Solution s = SolveLevel(Straights(3) + Player + BallAt(0.5f) + HoleAt(0, 2));
  EXPECT_FALSE(s.solvable);
  EXPECT_TRUE(s.swipes.empty());
  EXPECT_TRUE(s.complete);
  EXPECT_EQ(s.deadStates, s.states);
  // Start; player at 0.5; player at the top end 2.5; player back at -0.5 with the ball in.
  EXPECT_EQ(s.states, 4);
}

// Up strikes a ball resting against the end of the track: it slips off and the level is lost.
// Down turns away to the hole.
TEST_F(SolverTest, ASlipOffLosesAndTheOtherWayWins) {
  const std::string board = Straights(2) +
                            R"({"template": "Board/Tile_Turn", "position": [0, 0, -1], "rotation": [0, 270, 0]},
                               {"template": "Board/Tile_Straight", "position": [1, 0, -1], "rotation": [0, 90, 0]},
                               {"template": "Board/Tile_Straight", "position": [2, 0, -1], "rotation": [0, 90, 0]},)";
  const levels::Solution s = SolveLevel(board + Player + BallAt(1.5f) + HoleAt(2, -1));
  ASSERT_TRUE(s.solvable);
  EXPECT_EQ(s.swipes, std::vector<Direction>{Direction::Down});
  EXPECT_EQ(FirstOutcomes(s),
            (std::vector<MoveOutcome>{MoveOutcome::Lost, MoveOutcome::Won, MoveOutcome::Refused, MoveOutcome::Refused}));
  ASSERT_EQ(s.losing.size(), 1u);
  EXPECT_EQ(s.losing[0].swipes, std::vector<Direction>{Direction::Up});
  EXPECT_EQ(s.losing[0].why, "Ball slips off the board");
}

// A ring of four turns: the ball set rolling circles it for ever. The move is neither a board to
// search from nor a loss, and a player's swipe through the automation interface ends the same way.
TEST_F(SolverTest, ABallCirclingALoopNeverComesToRest) {
  const std::string ring = R"({"template": "Board/Tile_Turn", "position": [0, 0, 0], "rotation": [0, 270, 0]},
                             {"template": "Board/Tile_Turn", "position": [1, 0, 0], "rotation": [0, 180, 0]},
                             {"template": "Board/Tile_Turn", "position": [1, 0, 1], "rotation": [0, 90, 0]},
                             {"template": "Board/Tile_Turn", "position": [0, 0, 1]},
                             {"template": "Board/Tile_Straight", "position": [3, 0, 3]})" +
                           HoleAt(3, 3) + R"(, {"template": "Board/PlayerBall", "position": [0.5, 0, 0]})";
  const levels::Solution s = SolveLevel(ring);
  EXPECT_FALSE(s.solvable);
  EXPECT_EQ(s.states, 1);
  EXPECT_EQ(s.losingCount, 0);
  EXPECT_EQ(s.endlessCount, 2);
  EXPECT_EQ(FirstOutcomes(s),
            (std::vector<MoveOutcome>{MoveOutcome::Refused, MoveOutcome::Refused, MoveOutcome::Endless, MoveOutcome::Endless}));
  EXPECT_EQ(levels::Replay(Root(), 1, {Direction::Left}).outcome, MoveOutcome::Endless);
}

// Restoring a board puts back what a move changed, so a move played twice gives the same board.
TEST_F(SolverTest, ARestoredBoardPlaysLikeTheFirstTime) {
  testing::ScratchLevels resources;
  resources.Write(1, LevelOf(Straights(4) + Player + BallAt(0.5f) + HoleAt(0, 2) + HoleAt(0, 3)));
  levels::LevelRig rig(resources.Root());
  std::string error;
  ASSERT_TRUE(rig.Load(1, error)) << error;
  const levels::BoardState start = rig.Capture();
  ASSERT_EQ(rig.Play(Direction::Up).outcome, MoveOutcome::Rest);
  const std::string afterPush = levels::BoardKey(rig.Capture());
  ASSERT_EQ(rig.Play(Direction::Up).outcome, MoveOutcome::Won);
  rig.Restore(start);
  EXPECT_EQ(levels::BoardKey(rig.Capture()), levels::BoardKey(start));
  EXPECT_EQ(rig.Play(Direction::Up).outcome, MoveOutcome::Rest);
  EXPECT_EQ(levels::BoardKey(rig.Capture()), afterPush);
}

}  // namespace
}  // namespace pellora
