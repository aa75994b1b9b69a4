// What the lost-board notice costs in the game built for the web, run under node by
// tests/web/run: at each shipped level's load (reading the built level into the rules model),
// and after it, the longest of the slices that search the level's graph a frame at a time and
// the whole search; the median of a few runs, for the level where each is largest.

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

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

struct Figure {
  double ms = 0.0;
  int level = 0;
  int boards = 0;

  void Keep(std::vector<double> runs, int atLevel, int withBoards) {
    std::nth_element(runs.begin(), runs.begin() + Runs / 2, runs.end());
    if (runs[Runs / 2] <= ms) return;
    ms = runs[Runs / 2];
    level = atLevel;
    boards = withBoards;
  }
  void Print(const char* what) const {
    std::printf("lost boards, %s: %.3f ms (Level_%d, %d boards)\n", what, ms, level, boards);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: node pellora_lost_boards_timing.js RESOURCE_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path resources = argv[1];
  pellora::levels::LevelRig rig(resources);
  Figure load;
  Figure slice;
  Figure whole;
  for (int number = 1; std::filesystem::exists(resources / "Levels" / ("Level_" + std::to_string(number) + ".json"));
       ++number) {
    std::string error;
    if (!rig.Load(number, error)) {
      std::fprintf(stderr, "Level_%d does not load: %s\n", number, error.c_str());
      return 1;
    }
    std::vector<double> loads;
    std::vector<double> slices;
    std::vector<double> wholes;
    int boards = 0;
    for (int run = 0; run < Runs; ++run) {
      const Clock::time_point start = Clock::now();
      pellora::BoardReading board = pellora::ReadBoard(rig.Levels());
      std::optional<pellora::WinReach> reach =
          pellora::WinReach::Start(std::move(board.level), board.playerBall, error);
      loads.push_back(Milliseconds(start));
      if (!reach) {
        std::fprintf(stderr, "Level_%d: %s\n", number, error.c_str());
        return 1;
      }
      double longest = 0.0;
      for (bool done = false; !done;) {
        const Clock::time_point sliceStart = Clock::now();
        done = reach->Search(pellora::WinReach::SliceBoards);
        longest = std::max(longest, Milliseconds(sliceStart));
      }
      slices.push_back(longest);
      wholes.push_back(Milliseconds(start));
      boards = reach->Boards();
    }
    load.Keep(loads, number, boards);
    slice.Keep(slices, number, boards);
    whole.Keep(wholes, number, boards);
  }
  load.Print("added to the load");
  slice.Print("longest slice of a frame");
  whole.Print("whole search");
  return 0;
}
