#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "level/board_reading.h"
#include "level/win_reach.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/model/state_graph.h"

namespace pellora::bench {
namespace {

const std::filesystem::path ShippedLevels = std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels";

// The shipped level whose board graph is the largest, whatever levels ship: 0 when none reads.
int LargestShippedLevel(int& boards) {
  int largest = 0;
  boards = 0;
  for (int number = 1; std::filesystem::exists(ShippedLevels / ("Level_" + std::to_string(number) + ".json"));
       ++number) {
    std::string error;
    const std::optional<levels::LevelSpec> level =
        levels::ReadLevel(ShippedLevels / ("Level_" + std::to_string(number) + ".json"), error);
    const std::optional<levels::BoardModel> model = level ? levels::BoardModel::Build(*level, error) : std::nullopt;
    if (!model) continue;
    const int reached = static_cast<int>(levels::Explore(*model).nodes.size());
    if (reached > boards) {
      boards = reached;
      largest = number;
    }
  }
  return largest;
}

// What the lost-board notice adds to a level's load: reading the built level's board and
// searching its whole graph, for the shipped level with the most boards. Kept under 5 ms.
void BM_LostBoardsAtLoadOfLargestLevel(benchmark::State& state) {
  int boards = 0;
  const int number = LargestShippedLevel(boards);
  levels::LevelRig rig(PELLORA_RESOURCE_DIR);
  std::string error;
  if (number == 0 || !rig.Load(number, error)) {
    state.SkipWithError(("no shipped level loads: " + error).c_str());
    return;
  }
  for (auto _ : state) {
    BoardReading board = ReadBoard(rig.Levels());
    const std::optional<WinReach> reach = WinReach::Work(std::move(board.level), board.playerBall, error);
    benchmark::DoNotOptimize(reach);
  }
  state.counters["level"] = number;
  state.counters["boards"] = boards;
}
BENCHMARK(BM_LostBoardsAtLoadOfLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::bench
