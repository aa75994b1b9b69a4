/*
 * Measures level files and sets the results out as a Markdown page. ReportLevel reads and assesses
 * one level, LevelsTable turns a list of such reports into rows in the order given, and Teaches
 * supplies the last cell of a row. A failure travels inside the report as its error text with
 * `loaded` false, so one bad level becomes a row of its own and the rest of the table is still
 * made.
 */
#include "tools/levels/level_report.h"

#include <cmath>
#include <optional>

#include "tools/levels/lessons.h"
#include "tools/levels/level_reader.h"

namespace pellora::levels {
namespace {

// Zero takes the plural, as in "0 balls". The words may include a verb, so that it agrees with the
// number too: "1 swipe pushes", "3 swipes push".
std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + ' ' + (n == 1 ? one : many); }

}  // namespace

LevelReport ReportLevel(const std::filesystem::path& resources, int number) {
  LevelReport report;
  report.number = number;
  const std::filesystem::path file = resources / "Levels" / ("Level_" + std::to_string(number) + ".json");
  std::optional<LevelSpec> level = ReadLevel(file, report.error);
  if (!level) return report;
  std::optional<Assessment> assessment = Assess(*level, report.error);
  if (!assessment) {
    // The message from Assess gets the file's name here; the one from ReadLevel has it already.
    report.error = file.string() + ": " + report.error;
    return report;
  }
  // Set once both steps have succeeded. While it is false, `level` and `assessment` hold just
  // their defaults and should not be read.
  report.loaded = true;
  report.level = std::move(*level);
  report.assessment = std::move(*assessment);
  return report;
}

// Goes by the level's number, not by its lesson flag or its board, so a changed board among the
// first levels keeps the lesson's words. Beyond the lessons, the text is put together from the
// assessment, which must therefore be filled in. Adding a lesson moves the border between the two
// by itself.
std::string Teaches(const LevelReport& report) {
  const std::vector<LevelSpec> lessons = Lessons();
  if (report.number >= 1 && report.number <= static_cast<int>(lessons.size())) {
    return lessons[static_cast<std::size_t>(report.number - 1)].teaches;
  }
  const Assessment& a = report.assessment;
  const Solution& s = a.solution;
  int losingFirst = 0;
  // Counts swipes that lose from the starting board; the losing moves further down are a separate
  // figure for the whole search.
  for (const FirstMove& move : s.firstMoves) losingFirst += move.outcome == MoveOutcome::Lost ? 1 : 0;
  // The player's ball is left out, but its hole is not: three balls and three holes read "2 balls
  // for 3 holes".
  const int others = static_cast<int>(report.level.balls.size()) - 1;
  std::string text =
      Count(others, "ball", "balls") + " for " + Count(static_cast<int>(report.level.holes.size()), "hole", "holes");
  // Pushes are stated even when there are none, while the parts after this are left out at zero,
  // so a plain level gets a short text.
  text += "; " + Count(a.pushes, "swipe pushes", "swipes push");
  if (a.crossings > 0) text += "; tracks cross on " + Count(a.crossings, "tile", "tiles");
  if (a.junctions > 0) text += "; " + Count(a.junctions, "turn leaves", "turns leave") + " a straight";
  if (losingFirst > 0) text += "; " + Count(losingFirst, "first swipe loses", "first swipes lose") + " at once";
  if (s.losingCount > 0) text += "; " + Count(s.losingCount, "losing move", "losing moves") + " in all";
  // Traps are boards from which no win remains though the game has not ended, so they are told
  // apart from the losing moves above.
  if (s.deadStates > 0) {
    text += "; " + Count(s.deadStates, "board is a trap", "boards are traps") + " that can no longer be won";
  }
  return text;
}

std::string LevelsTable(const std::vector<LevelReport>& reports) {
  // The prose is fixed text and does not follow the code: figures such as the number of runs, the
  // swipes before a restart or the count of lessons must be changed here by hand when the code
  // they describe changes. The text ends with the table's header of eight columns, which the rows
  // below have to match. The blank line before that header is needed for Markdown to see a table.
  std::string out =
      "# The fifty levels\n\n"
      "Written by `pellora-levels table`, which measures every level with the level tool's rules model; do not\n"
      "edit by hand. Size is columns x rows of tiles; the shortest solution is in swipes and is the level's\n"
      "`hintDir`; boards are the distinct boards the search reaches from the start (each ball's resting point or\n"
      "its hole, and each hole's flag); effort is the swipes a simulated player takes to win, on average.\n"
      "`pellora-levels curve` checks the fifty against the curve below, and CI plays every swipe from every\n"
      "board in the game's engine too, failing where the engine and the model differ (`pellora-levels check`).\n\n"
      "## Effort\n\n"
      "The shortest solution and the boards reached say how large a level is, not how hard a person finds it: a\n"
      "long walk of the player ball through forced moves is long and easy, and a few boards full of traps are\n"
      "short and hard. Effort estimates the second, after the way people have been seen to move through a\n"
      "puzzle's boards: a simulated player that does not plan ahead picks each swipe at random, preferring what\n"
      "looks like progress (a ball into a hole, a board it has not seen, the winning roll when there is one) and\n"
      "shunning boards it has been on many times; it undoes a swipe that loses and does not repeat it there,\n"
      "stays away from boards it has learnt lead only to losses, and starts the level again when thirty swipes\n"
      "in a row show it nothing new. Effort is the swipes it takes to win, losing ones included, averaged over\n"
      "200 seeded runs, so it is the same on every machine. A level of forced swipes costs about its length;\n"
      "dead ends, traps that can no longer be won and many choices that look alike cost more. It was chosen\n"
      "over the boards reached or the length of the solution because it rises with what makes a level hard to\n"
      "play and stays low for what merely makes it large; its weights are in `tools/levels/model/effort.cpp`.\n"
      "It is a player without foresight, so its numbers are for comparing levels, not a count of a person's\n"
      "swipes: someone who thinks ahead needs far fewer on the hardest.\n\n"
      "## How the levels were made, and how to make more\n\n"
      "Levels 1 to 10 are lessons made by hand (`tools/levels/lessons.cpp`), one idea each. The others come from\n"
      "`pellora-levels generate`: for each group of ten, climbs start from small random winnable boards and\n"
      "change them one piece at a time (a track joined, cut, grown or bent, a ball or hole moved, added or taken\n"
      "away), keeping a change that leaves the board winnable and no further from the group's floor, and\n"
      "climbing on round after round, each of several lineages from the highest board it has found (the last\n"
      "level has climbs of its own, to its higher floor). From what they find, ten boards are chosen whose effort\n"
      "is above the median of the group before, spread from easier to harder, each unlike every level before it\n"
      "and each played through in the engine before it is kept. The rules every level keeps, the floors of the\n"
      "groups and the sizes are in `tools/levels/curve.h`. To make more, run `pellora-levels generate --seed N\n"
      "--out DIR` with another seed (the same seed makes the same levels, whatever `--jobs`), or\n"
      "`pellora-levels harden N...` to climb on from the levels named and put harder boards in their place\n"
      "where the curve allows; then `pellora-levels table` and `pellora-levels curve`.\n\n"
      "| Level | Size | Balls | Holes | Shortest | Boards | Effort | What it asks |\n"
      "|---|---|---|---|---|---|---|---|\n";
  for (const LevelReport& r : reports) {
    // A refused level still fills eight cells: its number, the word, five empty ones and the
    // error, so the columns stay in line and the gap is plain to see.
    if (!r.loaded) {
      out += "| " + std::to_string(r.number) + " | refused | | | | | | " + r.error + " |\n";
      continue;
    }
    const Solution& s = r.assessment.solution;
    // An unsolvable level shows "none", as a swipe count of 0 would look like a solution.
    const std::string shortest = s.solvable ? std::to_string(s.swipes.size()) : "none";
    // Effort is rounded to a whole number, 41.6 to 42, so two levels in a row may show the same
    // figure although their means differ. The cell texts are joined in unescaped, so a vertical
    // bar in a teaching text would split the row.
    out += "| " + std::to_string(r.number) + " | " + std::to_string(Columns(r.level)) + " x " +
           std::to_string(Rows(r.level)) + " | " + std::to_string(r.level.balls.size()) + " | " +
           std::to_string(r.level.holes.size()) + " | " + shortest + " | " + std::to_string(s.states) + " | " +
           std::to_string(std::lround(r.assessment.effort.mean)) + " | " + Teaches(r) + " |\n";
  }
  return out;
}

}  // namespace pellora::levels
