#include <gtest/gtest.h>

#include <string>

#include "tests/test_case_names.h"
#include "tools/levels/board_key.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/replay.h"

namespace pellora {
namespace {

using levels::MoveOutcome;

constexpr auto AllDirections = AllValues<Direction>();

// The solver's move, one physics step a frame on a restored board, against a player's swipe
// through the automation interface at 60 frames a second on a freshly loaded level: the same
// outcome and the same board, for every first swipe of every shipped level.
class FirstMovesTest : public ::testing::TestWithParam<int> {};

TEST_P(FirstMovesTest, TheSolversOutcomeOfEveryFirstSwipeIsWhatAPlayerGets) {
  const int number = GetParam();
  for (const Direction direction : AllDirections) {
    MoveOutcome solved = MoveOutcome::Refused;
    std::string solvedBoard;
    {
      levels::LevelRig rig(PELLORA_RESOURCE_DIR);
      std::string error;
      ASSERT_TRUE(rig.Load(number, error)) << error;
      const BoardState start = rig.Capture();
      // A move played once already, so the board is one put back as the search puts it back.
      rig.Play(direction);
      rig.Restore(start);
      const levels::MoveResult result = rig.Play(direction);
      solved = result.outcome == MoveOutcome::Refused ? MoveOutcome::Rest : result.outcome;
      solvedBoard = levels::BoardKey(rig.Capture());
    }
    const levels::ReplayResult played = levels::Replay(PELLORA_RESOURCE_DIR, number, {direction});
    ASSERT_TRUE(played.loaded) << played.detail;
    EXPECT_EQ(played.outcome, solved) << "Level_" << number << " " << NameOf(direction) << ": " << played.detail;
    if (solved == MoveOutcome::Rest) {
      EXPECT_EQ(played.boardKey, solvedBoard) << "Level_" << number << " " << NameOf(direction);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, FirstMovesTest, ::testing::Range(1, 51), ::pellora::testing::LevelCaseName{});

}  // namespace
}  // namespace pellora
