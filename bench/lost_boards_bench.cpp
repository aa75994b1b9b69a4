#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// The shipped level with the most boards, loaded; its number 0 when none loads.
struct Largest {
  explicit Largest(benchmark::State& state) : rig(PELLORA_RESOURCE_DIR) {
    number = LargestShippedLevel(boards);
    std::string error;
    if (number == 0 || !rig.Load(number, error)) {
      state.SkipWithError(("no shipped level loads: " + error).c_str());
      number = 0;
    }
    state.counters["level"] = number;
    state.counters["boards"] = boards;
  }
  std::optional<WinReach> Start() {
    std::string error;
    BoardReading board = ReadBoard(rig.Levels());
    return WinReach::Start(std::move(board.level), board.playerBall, error);
  }

  levels::LevelRig rig;
  int number = 0;
  int boards = 0;
};

// What the lost-board notice adds to a level's load: reading the built level's board into the
// rules model. Kept under 5 ms for the shipped level with the most boards.
void BM_LostBoardsAtLoadOfLargestLevel(benchmark::State& state) {
  Largest largest(state);
  if (largest.number == 0) return;
  for (auto _ : state) benchmark::DoNotOptimize(largest.Start());
}
BENCHMARK(BM_LostBoardsAtLoadOfLargestLevel)->Unit(benchmark::kMicrosecond);

// The longest of the slices, one a frame after the load, that search that level's whole graph;
// the last one also judges every board.
void BM_LostBoardsLongestSliceOfLargestLevel(benchmark::State& state) {
  Largest largest(state);
  if (largest.number == 0) return;
  for (auto _ : state) {
    std::optional<WinReach> reach = largest.Start();
    double longest = 0.0;
    for (bool done = false; !done;) {
      const auto start = std::chrono::steady_clock::now();
      done = reach->Search(WinReach::SliceBoards);
      longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetIterationTime(longest);
  }
}
BENCHMARK(BM_LostBoardsLongestSliceOfLargestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole search of that level, all slices together.
void BM_LostBoardsWholeSearchOfLargestLevel(benchmark::State& state) {
  Largest largest(state);
  if (largest.number == 0) return;
  for (auto _ : state) {
    std::optional<WinReach> reach = largest.Start();
    while (!reach->Search(WinReach::SliceBoards)) {
    }
    benchmark::DoNotOptimize(reach);
  }
}
BENCHMARK(BM_LostBoardsWholeSearchOfLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::bench
