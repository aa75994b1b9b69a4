#include "tools/levels/level_report.h"

#include <algorithm>
#include <climits>

#include "tools/levels/lessons.h"

namespace pellora::levels {

LevelReport SolveLevel(const std::filesystem::path& resources, int number, const SolveLimits& limits) {
  LevelReport report;
  report.number = number;
  LevelRig rig(resources);
  if (!rig.Load(number, report.error)) return report;
  report.loaded = true;
  LevelManager& levels = rig.Levels();
  report.hints = levels.curLevel->hintDir;
  report.balls = static_cast<int>(levels.balls.size());
  report.holes = static_cast<int>(levels.holes.size());
  float columns = 0.0f;
  float rows = 0.0f;
  levels.GetTilesCenter(columns, rows);
  report.columns = static_cast<int>(columns);
  report.rows = static_cast<int>(rows) + 1;
  for (const Ref<Tile>& tile : levels.GetTiles()) {
    if (tile->paths.size() < 2) continue;
    const bool turns = tile->paths[0].type == PathType::Turn || tile->paths[1].type == PathType::Turn;
    (turns ? report.junctions : report.crossings) += 1;
  }

  const BoardState start = rig.Capture();
  report.solution = Solve(rig, limits);
  rig.Restore(start);
  report.hintsShortest = report.solution.solvable && report.hints.size() <= report.solution.swipes.size() &&
                         PlaySequence(rig, report.hints).outcome == MoveOutcome::Won;
  return report;
}

std::string Teaches(const LevelReport& report) {
  const std::vector<LevelSpec> lessons = Lessons();
  if (report.number >= 1 && report.number <= static_cast<int>(lessons.size())) {
    return lessons[static_cast<std::size_t>(report.number - 1)].teaches;
  }
  const Solution& s = report.solution;
  int losingFirst = 0;
  for (const FirstMove& move : s.firstMoves) losingFirst += move.outcome == MoveOutcome::Lost ? 1 : 0;
  const auto count = [](int n, const char* one, const char* many) { return std::to_string(n) + ' ' + (n == 1 ? one : many); };
  std::string text = count(report.balls - 1, "ball", "balls") + " to place in " + count(report.holes, "hole", "holes");
  if (report.crossings > 0) text += "; tracks cross on " + count(report.crossings, "tile", "tiles");
  if (report.junctions > 0) text += "; " + count(report.junctions, "turn joins", "turns join") + " a straight";
  if (losingFirst > 0) text += "; " + count(losingFirst, "first swipe loses", "first swipes lose") + " at once";
  if (s.losingCount > 0) text += "; " + count(s.losingCount, "losing move", "losing moves") + " in all";
  if (s.deadStates > 0) text += "; " + count(s.deadStates, "board is a trap", "boards are traps") + " that can no longer be won";
  return text;
}

std::string LevelsTable(const std::vector<LevelReport>& reports) {
  std::string out =
      "# The fifty levels\n\n"
      "Written by `pellora-levels table`, which solves every level with the game's own code; do not edit by\n"
      "hand. Size is columns x rows of tiles; the shortest solution is in swipes and is the level's `hintDir`;\n"
      "states are the distinct boards the search reaches from the start (each ball's resting point or its\n"
      "hole, and each hole's flag). Every move of every level comes to rest: `pellora-levels solve` fails a\n"
      "level with a move that leaves balls rolling, such as round a loop, and the generator never keeps one.\n\n"
      "| Level | Size | Balls | Holes | Shortest | States | What it teaches |\n"
      "|---|---|---|---|---|---|---|\n";
  for (const LevelReport& r : reports) {
    if (!r.loaded) {
      out += "| " + std::to_string(r.number) + " | refused | | | | | " + r.error + " |\n";
      continue;
    }
    const std::string shortest = r.solution.solvable ? std::to_string(r.solution.swipes.size()) : "none";
    out += "| " + std::to_string(r.number) + " | " + std::to_string(r.columns) + " x " + std::to_string(r.rows) + " | " +
           std::to_string(r.balls) + " | " + std::to_string(r.holes) + " | " + shortest + " | " +
           std::to_string(r.solution.states) + " | " + Teaches(r) + " |\n";
  }
  return out;
}

}  // namespace pellora::levels
