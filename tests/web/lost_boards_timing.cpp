// What the lost-board notice adds to a level's load in the game built for the web, run under
// node by tests/web/run: reading the built level's board and searching its whole graph, for
// every shipped level, the median of a few runs each, and the slowest level last.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level/board_reading.h"
#include "level/win_reach.h"
#include "tools/levels/level_rig.h"

namespace {

constexpr int Runs = 9;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: node pellora_lost_boards_timing.js RESOURCE_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path resources = argv[1];
  pellora::levels::LevelRig rig(resources);
  double slowest = 0.0;
  int slowestLevel = 0;
  int slowestBoards = 0;
  for (int number = 1; std::filesystem::exists(resources / "Levels" / ("Level_" + std::to_string(number) + ".json"));
       ++number) {
    std::string error;
    if (!rig.Load(number, error)) {
      std::fprintf(stderr, "Level_%d does not load: %s\n", number, error.c_str());
      return 1;
    }
    std::vector<double> runs;
    int boards = 0;
    for (int run = 0; run < Runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      pellora::BoardReading board = pellora::ReadBoard(rig.Levels());
      const std::optional<pellora::WinReach> reach =
          pellora::WinReach::Work(std::move(board.level), board.playerBall, error);
      runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (!reach) {
        std::fprintf(stderr, "Level_%d: %s\n", number, error.c_str());
        return 1;
      }
      boards = reach->Boards();
    }
    std::nth_element(runs.begin(), runs.begin() + Runs / 2, runs.end());
    const double median = runs[Runs / 2];
    if (median > slowest) {
      slowest = median;
      slowestLevel = number;
      slowestBoards = boards;
    }
  }
  std::printf("lost boards at load: slowest Level_%d, %d boards, %.2f ms\n", slowestLevel, slowestBoards, slowest);
  return 0;
}
