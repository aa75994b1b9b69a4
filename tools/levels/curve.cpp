/*
 * Judges levels against fixed limits and turns each breach into a line of text. LevelFaults looks
 * at one level alone and hands puzzles past the lessons on to PuzzleFaults, which reads its limits
 * from RulesFor. CurveFaults runs LevelFaults on each level, then compares levels with one another
 * through their canonical forms, the GroupMedians and a walk from each level to the next.
 * Shortfall measures the PuzzleFaults limits as a number instead of text. Nothing is searched or
 * played here: the measures come ready in each CurveLevel's assessment.
 */
#include "tools/levels/curve.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>

#include "tools/levels/generator.h"

namespace pellora::levels {
namespace {

std::string Name(int number) { return "Level_" + std::to_string(number); }

std::string Fixed(double value, int digits = 2) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(digits) << value;
  return out.str();
}

// Groups count from 0: levels 1 to 10 give 0, 11 to 20 give 1.
int GroupOf(int number) { return (number - 1) / GroupSize; }

double MistakesOf(const CurveLevel& c) { return c.assessment.mistakes.mean; }

// Each limit here has a matching term in Shortfall; change both together, or a board could reach a
// shortfall of 0 and still have faults. Columns and rows are held apart, so a board 5 wide and 4
// high breaks a 4 x 5 limit although it would fit when turned.
void PuzzleFaults(const CurveLevel& c, const std::function<void(const std::string&)>& fault) {
  const LevelSpec& level = c.level;
  const Assessment& a = c.assessment;
  const GroupRules rules = RulesFor(c.number);
  if (Columns(level) > rules.columns || Rows(level) > rules.rows) {
    fault(std::to_string(Columns(level)) + " x " + std::to_string(Rows(level)) + " tiles, more than " +
          std::to_string(rules.columns) + " x " + std::to_string(rules.rows));
  }
  const int balls = static_cast<int>(level.balls.size());
  if (balls < rules.fewestBalls || balls > rules.mostBalls) {
    fault(std::to_string(balls) + " balls with the player's, not " + std::to_string(rules.fewestBalls) + " to " +
          std::to_string(rules.mostBalls));
  }
  if (a.removableBalls > 0) {
    fault(std::to_string(a.removableBalls) + " ball(s) it can be won without");
  }
  if (JunctionShare(level) > MaxJunctionShare) {
    fault(Fixed(100.0 * JunctionShare(level), 0) + " % of its tiles carry two tracks, more than " +
          Fixed(100.0 * MaxJunctionShare, 0) + " %");
  }
  const SolutionShape& line = a.hintLine;
  if (line.decisions < rules.decisions) {
    fault(std::to_string(line.decisions) + " decision(s) on its hints, fewer than " + std::to_string(rules.decisions));
  }
  if (line.forced > MaxForcedShare * line.swipes) {
    fault(std::to_string(line.forced) + " of its " + std::to_string(line.swipes) + " swipes forced, more than " +
          Fixed(100.0 * MaxForcedShare, 0) + " %");
  }
  if (a.traps.firstSwipeTraps > 0) {
    fault(std::to_string(a.traps.firstSwipeTraps) + " first swipe(s) into a board that can no longer be won");
  }
  if (a.traps.depth > MaxTrapDepth) {
    // A depth above TrapDepthCap is printed as "more than" the cap, not as an exact count.
    fault("a trap beside its hints can be played on for " +
          (a.traps.depth > TrapDepthCap ? "more than " + std::to_string(TrapDepthCap) : std::to_string(a.traps.depth)) +
          " swipes, more than " + std::to_string(MaxTrapDepth));
  }
  if (a.shortestCount < 1 || a.shortestCount > MaxShortestSolutions) {
    fault(std::to_string(a.shortestCount) + " shortest solutions, not 1 to " + std::to_string(MaxShortestSolutions));
  }
}

// Any overshoot counts as at least 1, since it is rounded up: 5 forced swipes of 11 against 0.40 *
// 11 = 4.4 is 0.6 over and gives 1. For a lower bound the callers swap the arguments, as in
// Excess(rules.fewestBalls, balls).
int Excess(double value, double limit) { return value > limit ? static_cast<int>(std::ceil(value - limit)) : 0; }

}  // namespace

int Shortfall(const CurveLevel& c) {
  const LevelSpec& level = c.level;
  const Assessment& a = c.assessment;
  const GroupRules rules = RulesFor(c.number);
  const int balls = static_cast<int>(level.balls.size());
  const double tiles = static_cast<double>(level.tiles.size());
  // Shares are multiplied back into tiles and swipes, so that every term is a count and the sum
  // can be compared between boards.
  return Excess(Columns(level), rules.columns) + Excess(Rows(level), rules.rows) + Excess(balls, rules.mostBalls) +
         Excess(rules.fewestBalls, balls) + a.removableBalls +
         Excess(JunctionShare(level) * tiles, MaxJunctionShare * tiles) +
         Excess(rules.decisions, a.hintLine.decisions) + Excess(a.hintLine.forced, MaxForcedShare * a.hintLine.swipes) +
         a.traps.firstSwipeTraps + Excess(a.traps.depth, MaxTrapDepth) + Excess(a.shortestCount, MaxShortestSolutions) +
         Excess(1, a.shortestCount);
}

// The ramp is tested first because levels 11 to 15 share a group with 16 to 20 but have rules of
// their own. Lesson numbers get the ramp's rules too, though LevelFaults returns before using
// them.
GroupRules RulesFor(int number) {
  if (number <= RampEnd) return {4, 4, 3, 4, 2};
  static constexpr GroupRules Groups[] = {{4, 5, 1, 5, 2}, {5, 5, 1, 6, 3}, {5, 6, 1, 8, 3}, {5, 7, 1, 10, 3}};
  // Level 16 is in group 1 and takes entry 0, level 35 is in group 3 and takes entry 2; the clamp
  // keeps numbers past 50 on the last entry.
  return Groups[std::clamp(GroupOf(number) - 1, 0, 3)];
}

double JunctionShare(const LevelSpec& level) {
  // Without this a level with no tiles would divide zero by zero.
  if (level.tiles.empty()) return 0.0;
  const auto junction = [](const TileSpec& tile) { return tile.segments.size() >= 2; };
  return static_cast<double>(std::count_if(level.tiles.begin(), level.tiles.end(), junction)) /
         static_cast<double>(level.tiles.size());
}

std::vector<std::string> LevelFaults(const CurveLevel& c) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& what) { faults.push_back(Name(c.number) + ": " + what); };
  const Assessment& a = c.assessment;
  const Solution& s = a.solution;
  if (!s.complete) fault("the search of its boards was cut short");
  // The checks below judge a solution and its hints, so a board that cannot be won stops here with
  // at most two faults.
  if (!s.solvable) {
    fault("cannot be won");
    return faults;
  }
  if (s.endlessCount > 0) fault(std::to_string(s.endlessCount) + " move(s) never come to rest");
  if (s.unmodelledCount > 0) fault(std::to_string(s.unmodelledCount) + " move(s) the rules model cannot tell");
  if (!a.hintsShortest) fault("its hintDir is not a shortest solution");
  if (a.strayTiles > 0) fault(std::to_string(a.strayTiles) + " tile(s) no ball ever rolls over");
  if (!OneNetwork(c.level)) fault("its tracks are not one network");
  if (s.swipes.size() > MaxSwipes) {
    fault(std::to_string(s.swipes.size()) + " swipes, more than " + std::to_string(MaxSwipes));
  }
  // Lessons answer for idle balls only; the size, decision and trap limits are for the puzzles
  // after them.
  if (c.number <= LessonCount) {
    if (!a.idleBalls.empty()) fault(std::to_string(a.idleBalls.size()) + " ball(s) that do not matter");
    return faults;
  }
  PuzzleFaults(c, fault);
  return faults;
}

std::vector<double> GroupMedians(const std::vector<CurveLevel>& levels) {
  // The map keeps the groups in ascending order, and a group with no level gets no entry. A
  // position in the result is therefore the group's number only when no earlier group is missing.
  std::map<int, std::vector<double>> groups;
  for (const CurveLevel& c : levels) groups[GroupOf(c.number)].push_back(MistakesOf(c));
  std::vector<double> medians;
  for (auto& [group, mistakes] : groups) {
    std::sort(mistakes.begin(), mistakes.end());
    const std::size_t mid = mistakes.size() / 2;
    // With an even count the two middle values are averaged: 1, 2, 4, 9 has mid = 2 and gives 0.5
    // * (2 + 4) = 3.
    medians.push_back(mistakes.size() % 2 == 1 ? mistakes[mid] : 0.5 * (mistakes[mid - 1] + mistakes[mid]));
  }
  return medians;
}

std::vector<std::string> CurveFaults(const std::vector<CurveLevel>& levels) {
  std::vector<std::string> faults;
  std::map<std::string, int> forms;
  std::map<std::string, int> tracks;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const CurveLevel& c = levels[i];
    if (c.number != static_cast<int>(i) + 1) {
      faults.push_back(Name(c.number) + ": out of place " + std::to_string(i + 1));
    }
    const std::vector<std::string> own = LevelFaults(c);
    faults.insert(faults.end(), own.begin(), own.end());
    // A form already present is left as it is, so every later copy is reported against the first
    // level that had it.
    const auto [form, fresh] = forms.emplace(CanonicalForm(c.level), c.number);
    if (!fresh) faults.push_back(Name(c.number) + ": the same board as " + Name(form->second) + ", turned or mirrored");
    // Lessons neither enter their tracks nor are checked for them, so a puzzle may reuse a
    // lesson's tracks but not its whole board.
    if (c.number <= LessonCount) continue;
    const auto [track, freshTrack] = tracks.emplace(TrackForm(c.level), c.number);
    if (!freshTrack) {
      faults.push_back(Name(c.number) + ": the same tracks as " + Name(track->second) + ", turned or mirrored");
    }
  }
  const std::vector<double> medians = GroupMedians(levels);
  // Starts at group 2, levels 21 to 30, so the lessons' median is not a bar that levels 11 to 20
  // must clear. Equal medians are a fault too.
  for (std::size_t g = 2; g < medians.size(); ++g) {
    if (medians[g] <= medians[g - 1]) {
      faults.push_back("levels " + std::to_string(g * GroupSize + 1) + "-" + std::to_string((g + 1) * GroupSize) +
                       ": median mistakes " + Fixed(medians[g]) + ", not above the " + Fixed(medians[g - 1]) +
                       " of the ten before");
    }
  }
  int sinceRest = 0;
  double hardest = 0.0;
  for (std::size_t i = LessonCount; i < levels.size(); ++i) {
    const CurveLevel& c = levels[i];
    const double before = MistakesOf(levels[i - 1]);
    const bool rests = MistakesOf(c) < before;
    // A level just as hard as the one before is no rest. If none of levels 11 to 16 is easier than
    // its predecessor, the count reaches 6 at level 16; testing for equality reports a longer run
    // once, not at each further level.
    sinceRest = rests ? 0 : sinceRest + 1;
    if (sinceRest == RestEvery) {
      faults.push_back(Name(c.number) + ": " + std::to_string(RestEvery) +
                       " levels in a row, to here, none easier than the one before");
    }
    // Level 11 is let off, as the level before it is a lesson. Elsewhere, after 2.0 mistakes the
    // most allowed is 1.6 * 2.0 = 3.2.
    if (c.number > LessonCount + 1 && MistakesOf(c) > MaxRise * before) {
      faults.push_back(Name(c.number) + ": mistakes " + Fixed(MistakesOf(c)) + ", more than " + Fixed(MaxRise, 1) +
                       " times the " + Fixed(before) + " of the level before");
    }
    // The last level stays out of the maximum, or it could never be above it.
    if (c.number < LevelCount) hardest = std::max(hardest, MistakesOf(c));
  }
  // A shorter list has no last level to judge, so a partial curve skips this check.
  if (levels.size() == static_cast<std::size_t>(LevelCount)) {
    const double last = MistakesOf(levels.back());
    if (last <= hardest || last < FormerHardest) {
      faults.push_back(Name(LevelCount) + ": mistakes " + Fixed(last) + ", not above every level before (" +
                       Fixed(hardest) + ") and at least " + Fixed(FormerHardest));
    }
  }
  return faults;
}

}  // namespace pellora::levels
