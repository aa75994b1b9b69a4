/*
 * Measures shipped levels and writes them up as one Markdown page. Each level is read from its
 * numbered file and assessed; the result, or the reason it was refused, goes into a report. The
 * page begins with fixed text on what the columns mean and how the levels are made, followed by
 * one table row per report in the order given. The last cell of a row says what the level asks:
 * the lesson's own sentence for the hand-made ones, and a summary built from the measurements for
 * the rest.
 */
#include "tools/levels/level_report.h"

#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>

#include "tools/levels/lessons.h"
#include "tools/levels/level_reader.h"

namespace pellora::levels {
namespace {

// The caller passes both forms whole, so a verb can change with its noun: 1 gives "1 swipe pushes"
// and 2 gives "2 swipes push". Zero takes the plural.
std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + ' ' + (n == 1 ? one : many); }

// Rounds to a whole percent, halves upward: 3 of 8 is 37.5 and prints as "38 %". A whole of zero
// prints a dash, which avoids dividing by it.
std::string Percent(int part, double whole) {
  return whole > 0 ? std::to_string(std::lround(100.0 * part / whole)) + " %" : "-";
}

// A depth equal to the cap is still printed as a plain number; only one above it becomes "> " and
// the cap.
std::string TrapDepthText(int depth) {
  return depth > TrapDepthCap ? "> " + std::to_string(TrapDepthCap) : std::to_string(depth);
}

}  // namespace

// A failure is returned inside the report, not thrown: the number is set first and the loaded flag
// last, so a refused level can still be named in the table. Callers must check that flag before
// using the level or its assessment.
LevelReport ReportLevel(const std::filesystem::path& resources, int number) {
  LevelReport report;
  report.number = number;
  const std::filesystem::path file = resources / "Levels" / ("Level_" + std::to_string(number) + ".json");
  std::optional<LevelSpec> level = ReadLevel(file, report.error);
  if (!level) return report;
  std::optional<Assessment> assessment = Assess(*level, report.error);
  if (!assessment) {
    // The reader already puts the file's name in its own errors; the assessment's message gets it
    // here.
    report.error = file.string() + ": " + report.error;
    return report;
  }
  report.loaded = true;
  report.level = std::move(*level);
  report.assessment = std::move(*assessment);
  return report;
}

// Meant for a report that loaded, since beyond the lessons it draws on the level and its
// measurements. Three balls, two holes and one pushing swipe give "2 balls for 2 holes; 1 swipe
// pushes", and further clauses follow only where their count is above zero.
std::string Teaches(const LevelReport& report) {
  const std::vector<LevelSpec> lessons = Lessons();
  // Chosen by number alone: levels 1 to 10 get the hand-written sentence whatever board was read
  // from the file. Level numbers start at 1 and the list at 0, hence the subtraction below.
  if (report.number >= 1 && report.number <= static_cast<int>(lessons.size())) {
    return lessons[static_cast<std::size_t>(report.number - 1)].teaches;
  }
  const Assessment& a = report.assessment;
  const Solution& s = a.solution;
  int losingFirst = 0;
  for (const FirstMove& move : s.firstMoves) losingFirst += move.outcome == MoveOutcome::Lost ? 1 : 0;
  // The player's ball is left out here, while the Balls column of the table counts it.
  const int others = static_cast<int>(report.level.balls.size()) - 1;
  std::string text =
      Count(others, "ball", "balls") + " for " + Count(static_cast<int>(report.level.holes.size()), "hole", "holes");
  // This clause is always written, so a level without pushes says "0 swipes push".
  text += "; " + Count(a.pushes, "swipe pushes", "swipes push");
  if (a.crossings > 0) text += "; tracks cross on " + Count(a.crossings, "tile", "tiles");
  if (a.junctions > 0) text += "; " + Count(a.junctions, "turn leaves", "turns leave") + " a straight";
  if (losingFirst > 0) text += "; " + Count(losingFirst, "first swipe loses", "first swipes lose") + " at once";
  if (s.losingCount > 0) text += "; " + Count(s.losingCount, "losing move", "losing moves") + " in all";
  if (s.deadStates > 0) {
    text += "; " + Count(s.deadStates, "board is a trap", "boards are traps") + " that can no longer be won";
  }
  return text;
}

std::string LevelsTable(const std::vector<LevelReport>& reports) {
  // All of this is literal text. Figures in it, such as the 200 runs, the stretches of levels or
  // the seed, are not taken from the code that uses them, so a change there has to be repeated
  // here. The column names at its end must stay in step with the cells joined in the loop below.
  std::string out =
      "# The fifty levels\n\n"
      "Written by `pellora-levels table`, which measures every level with the level tool's rules model; do not\n"
      "edit by hand. Size is columns x rows of tiles, and balls count the player's. The shortest solution is in\n"
      "swipes and is the level's `hintDir`; solutions are how many swipe sequences win in that many; boards are\n"
      "the distinct boards the search reaches from the start (each ball's resting point or its hole, and each\n"
      "hole's flag). Mistakes and effort are the two simulated players below. Decisions are the boards of the\n"
      "hints where two or more swipes keep a win possible; forced is the share of the hints' swipes made where\n"
      "only one swipe changed the board without losing; junctions is the share of tiles that carry two tracks;\n"
      "trap depth is the most swipes a player can go on in a trap it swiped into from a board of the hints\n"
      "before every line of play ends (a loss, a board where no swipe changes anything, or one seen before on\n"
      "that line); removable is the balls the level can be won without. `pellora-levels curve` checks the\n"
      "fifty against the rules in `tools/levels/curve.h`, and CI plays every swipe from every board in the\n"
      "game's engine too, failing where the engine and the model differ (`pellora-levels check`).\n\n"
      "## Mistakes, and effort beside them\n\n"
      "What makes a puzzle hard to a person is a decision that looks right and is not: a swipe into boards\n"
      "that can no longer be won, which the player learns only later. Mistakes count exactly that, for a\n"
      "simulated player that thinks a little: it looks two swipes ahead, takes a win it can see, passes by a\n"
      "swipe that loses at once and one after which everything it can see loses, changes nothing or leads to\n"
      "a board it has learnt is doomed; of the rest it prefers a swipe that sets up the win, then one that\n"
      "fills a hole, and picks at random among equals. It does not swipe back to a board of its own line, and\n"
      "where nothing is left to try it undoes and remembers the board as doomed. A mistake is a swipe from a\n"
      "board that can still be won into one that cannot; the figure is the mean of 200 seeded runs, so it is\n"
      "the same on every machine (`tools/levels/model/mistakes.cpp`). It was chosen because it rises with\n"
      "traps a player cannot see coming and not with size or with traps that show at once: a long walk of\n"
      "forced swipes makes no mistakes, nor does a trap that loses on its next swipe.\n\n"
      "Effort, the measure the levels were climbed by before, stays as a comparison: the swipes a player\n"
      "without foresight takes to win, losing ones included, averaged over 200 seeded runs\n"
      "(`tools/levels/model/effort.cpp`). It rewards what makes a level tedious, traps and size, which is why\n"
      "it no longer shapes the curve.\n\n"
      "## How the levels were made, and how to make more\n\n"
      "Levels 1 to 10 are lessons made by hand (`tools/levels/lessons.cpp`), one idea each. Levels 11 to 50\n"
      "come from `pellora-levels generate --seed 1 --jobs 6`, which reads the lessons as they stand in the\n"
      "resources and writes `Level_11.json` to `Level_50.json` (about fifteen minutes on six cores; the same\n"
      "seed makes the same levels, whatever `--jobs`). For each stretch of the curve (11-15, 16-20, 21-30,\n"
      "31-40, 41-49 and 50) it climbs from random boards of the stretch's size, with as many holes as balls at\n"
      "the stretch's two largest counts, one change at a time (a track joined, cut, grown or bent, a ball or\n"
      "hole moved), toward boards that are fewer steps short of the rules and then make the simulated player\n"
      "err more; every board found that meets every rule is kept. Then it chooses, level by level, the board\n"
      "nearest the level's aim (a share of the most mistakes its stretch found, rising through each group\n"
      "with a rest every few levels, in `tools/levels/generate_levels.cpp`) that rises no more than the curve\n"
      "allows, is unlike every level before it and plays through in the engine. To make others, run it with\n"
      "another `--seed` and `--out DIR`, then `pellora-levels table` and `pellora-levels curve`.\n\n"
      "| Level | Size | Balls | Holes | Shortest | Solutions | Boards | Mistakes | Effort | Decisions | Forced | "
      "Junctions | Trap depth | Removable | What it asks |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const LevelReport& r : reports) {
    // A refused level keeps its row, with the reason in the last cell, so one bad file does not
    // stop the table.
    if (!r.loaded) {
      out += "| " + std::to_string(r.number) + " | refused | | | | | | | | | | | | | " + r.error + " |\n";
      continue;
    }
    const Assessment& a = r.assessment;
    const Solution& s = a.solution;
    // An unsolvable level shows "none", so it cannot be mistaken for one won in zero swipes.
    const std::string shortest = s.solvable ? std::to_string(s.swipes.size()) : "none";
    const double tiles = static_cast<double>(r.level.tiles.size());
    // The Junctions column covers both kinds of two-track tile, crossings and turns off a
    // straight: one crossing and two turns on 12 tiles give 25 %. The summary text counts the two
    // apart.
    const int junctions = a.crossings + a.junctions;
    // A stream is used because std::to_string would print six decimals; two are enough to tell
    // close averages apart.
    std::ostringstream mistakes;
    mistakes << std::fixed << std::setprecision(2) << a.mistakes.mean;
    // The cells follow the header's order, and a new column needs its place in the header, in the
    // separator line, here and in the refused row. Effort is rounded to whole swipes, and the
    // forced share is taken of the hints' swipes, so it shows a dash when there are none.
    out += "| " + std::to_string(r.number) + " | " + std::to_string(Columns(r.level)) + " x " +
           std::to_string(Rows(r.level)) + " | " + std::to_string(r.level.balls.size()) + " | " +
           std::to_string(r.level.holes.size()) + " | " + shortest + " | " + std::to_string(a.shortestCount) + " | " +
           std::to_string(s.states) + " | " + mistakes.str() + " | " + std::to_string(std::lround(a.effort.mean)) +
           " | " + std::to_string(a.hintLine.decisions) + " | " + Percent(a.hintLine.forced, a.hintLine.swipes) +
           " | " + Percent(junctions, tiles) + " | " + TrapDepthText(a.traps.depth) + " | " +
           std::to_string(a.removableBalls) + " | " + Teaches(r) + " |\n";
  }
  return out;
}

}  // namespace pellora::levels
