// The lost-board notice's judgement. On every board the engine reaches in the shipped levels
// (whatever levels ship), a board called lost is one from which the engine finds no win, a board
// from which it finds none is called lost, and the level tool's rules model counts as many.

#include "level/win_reach.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level/board_reading.h"
#include "tools/levels/board_key.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/model/solve.h"
#include "tools/levels/model/state_graph.h"

namespace pellora {
namespace {

using levels::MoveOutcome;

constexpr auto AllDirections = AllValues<Direction>();

// Every board the swipes reach in the engine, and whether some line of play still wins from it.
struct EngineBoards {
  std::vector<BoardState> boards;
  std::vector<bool> winnable;
};

EngineBoards ExploreInEngine(levels::LevelRig& rig) {
  EngineBoards found;
  std::map<std::string, int> seen;
  std::vector<std::vector<int>> parents;
  std::deque<int> winning;
  const auto add = [&](const BoardState& board) {
    const auto [at, fresh] = seen.emplace(levels::BoardKey(board), static_cast<int>(found.boards.size()));
    if (fresh) {
      found.boards.push_back(board);
      found.winnable.push_back(false);
      parents.emplace_back();
    }
    return at->second;
  };
  add(rig.Capture());
  for (std::size_t n = 0; n < found.boards.size(); ++n) {
    for (const Direction swipe : AllDirections) {
      rig.Restore(found.boards[n]);
      const levels::MoveResult move = rig.Play(swipe);
      if (move.outcome == MoveOutcome::Won && !found.winnable[n]) {
        found.winnable[n] = true;
        winning.push_back(static_cast<int>(n));
      }
      if (move.outcome == MoveOutcome::Rest)
        parents[static_cast<std::size_t>(add(rig.Capture()))].push_back(static_cast<int>(n));
    }
  }
  while (!winning.empty()) {
    const int n = winning.front();
    winning.pop_front();
    for (const int parent : parents[static_cast<std::size_t>(n)]) {
      if (found.winnable[static_cast<std::size_t>(parent)]) continue;
      found.winnable[static_cast<std::size_t>(parent)] = true;
      winning.push_back(parent);
    }
  }
  return found;
}

// Levels with more boards than this are left to the level tool's own engine check: the search
// here plays every move of every board in the engine.
constexpr int MostBoardsPlayedThrough = 600;

TEST(WinReachTest, CallsLostExactlyTheBoardsTheEngineCannotWinFromInTheShippedLevels) {
  const std::filesystem::path shipped = std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels";
  int levelsChecked = 0;
  int lostSeen = 0;
  for (int number = 1; std::filesystem::exists(shipped / ("Level_" + std::to_string(number) + ".json")); ++number) {
    SCOPED_TRACE("Level_" + std::to_string(number));
    std::string error;
    const std::optional<levels::LevelSpec> spec =
        levels::ReadLevel(shipped / ("Level_" + std::to_string(number) + ".json"), error);
    ASSERT_TRUE(spec) << error;
    const std::optional<levels::BoardModel> model = levels::BoardModel::Build(*spec, error);
    ASSERT_TRUE(model) << error;
    const levels::StateGraph graph = levels::Explore(*model);
    if (graph.nodes.size() > static_cast<std::size_t>(MostBoardsPlayedThrough)) continue;
    const levels::Solution tool = levels::Summarise(graph);

    levels::LevelRig rig(PELLORA_RESOURCE_DIR);
    ASSERT_TRUE(rig.Load(number, error)) << error;
    const BoardReading board = ReadBoard(rig.Levels());
    const std::optional<WinReach> reach = WinReach::Work(board.level, board.playerBall, error);
    ASSERT_TRUE(reach) << error;

    const EngineBoards engine = ExploreInEngine(rig);
    int lost = 0;
    for (std::size_t n = 0; n < engine.boards.size(); ++n) {
      const bool called = reach->IsDoomed(engine.boards[n]);
      EXPECT_EQ(called, !engine.winnable[n]) << "board " << levels::BoardKey(engine.boards[n]);
      if (called) ++lost;
    }
    EXPECT_EQ(static_cast<int>(engine.boards.size()), tool.states);
    EXPECT_EQ(lost, tool.deadStates);
    ++levelsChecked;
    lostSeen += lost;
  }
  EXPECT_GE(levelsChecked, 5) << "several levels are small enough to play through";
  EXPECT_GT(lostSeen, 0) << "some board of them is lost, or the check proves nothing";
}

// Searched a slice at a time, as the game does a frame at a time, it calls nothing lost until
// the search is done, and then the same boards as the search made at once.
TEST(WinReachTest, SaysNothingUntilTheSlicedSearchIsDoneAndThenWhatTheWholeSays) {
  const std::filesystem::path shipped = std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels";
  for (int number = 1; std::filesystem::exists(shipped / ("Level_" + std::to_string(number) + ".json")); ++number) {
    levels::LevelRig rig(PELLORA_RESOURCE_DIR);
    std::string error;
    ASSERT_TRUE(rig.Load(number, error)) << error;
    const BoardReading board = ReadBoard(rig.Levels());
    const std::optional<WinReach> whole = WinReach::Work(board.level, board.playerBall, error);
    ASSERT_TRUE(whole) << error;
    if (whole->LostBoards() == 0 || whole->Boards() > MostBoardsPlayedThrough) continue;
    SCOPED_TRACE("Level_" + std::to_string(number));

    const EngineBoards engine = ExploreInEngine(rig);
    std::optional<WinReach> sliced = WinReach::Start(board.level, board.playerBall, error);
    ASSERT_TRUE(sliced) << error;
    while (!sliced->Search(7)) {
      for (const BoardState& reached : engine.boards) ASSERT_FALSE(sliced->IsDoomed(reached));
    }
    EXPECT_EQ(sliced->Boards(), whole->Boards());
    for (const BoardState& reached : engine.boards) EXPECT_EQ(sliced->IsDoomed(reached), whole->IsDoomed(reached));
    return;
  }
  FAIL() << "no shipped level small enough has a lost board";
}

}  // namespace
}  // namespace pellora
