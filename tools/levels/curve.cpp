/*
 * Checks levels against fixed limits and against each other, and reports each breach as a sentence
 * that opens with the level or levels concerned. LevelFaults looks at one level alone; CurveFaults
 * runs it over the whole list, then looks for repeated boards and compares efforts between groups.
 * Both rest on assessments made beforehand, since nothing here solves a board. An empty result
 * means that no check failed.
 */
#include "tools/levels/curve.h"

#include <algorithm>
#include <iomanip>
#include <map>
#include <sstream>

#include "tools/levels/generator.h"

namespace pellora::levels {
namespace {

std::string Name(int number) { return "Level_" + std::to_string(number); }

std::string Fixed(double value) {
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << value;
  return out.str();
}

// Level numbers start at 1, hence the subtraction: with a GroupSize of 10, level 10 is still in
// group 0 and level 11 opens group 1.
int GroupOf(int number) { return (number - 1) / GroupSize; }

}  // namespace

Floor FloorFor(int number) {
  // Tested first, because the last level has a floor of its own, above that of its group.
  if (number == LevelCount) return {15, 3000};
  if (number <= LessonCount) return {1, 1};
  static constexpr Floor Groups[] = {{4, 50}, {6, 200}, {8, 500}, {10, 1000}};
  // Group 1 takes the first entry and groups beyond 4 stay on the last. A level past the lessons
  // must lie in group 1 or later, or the index would be negative.
  return Groups[std::min(GroupOf(number) - 1, 3)];
}

std::vector<std::string> LevelFaults(const CurveLevel& c) {
  std::vector<std::string> faults;
  const auto fault = [&](const std::string& what) { faults.push_back(Name(c.number) + ": " + what); };
  const LevelSpec& level = c.level;
  const Assessment& a = c.assessment;
  const Solution& s = a.solution;
  if (!s.complete) fault("the search of its boards was cut short");
  if (!s.solvable) {
    fault("cannot be won");
    // Without a win there is no solution to measure, so the checks below would only add misleading
    // faults.
    return faults;
  }
  if (s.endlessCount > 0) fault(std::to_string(s.endlessCount) + " move(s) never come to rest");
  if (s.unmodelledCount > 0) fault(std::to_string(s.unmodelledCount) + " move(s) the rules model cannot tell");
  if (!a.hintsShortest) fault("its hintDir is not a shortest solution");
  if (!a.idleBalls.empty()) fault(std::to_string(a.idleBalls.size()) + " ball(s) that do not matter");
  if (a.strayTiles > 0) fault(std::to_string(a.strayTiles) + " tile(s) no ball ever rolls over");
  if (Columns(level) > MaxColumns || Rows(level) > MaxRows) {
    fault(std::to_string(Columns(level)) + " x " + std::to_string(Rows(level)) + " tiles, more than " +
          std::to_string(MaxColumns) + " x " + std::to_string(MaxRows));
  }
  const int holes = static_cast<int>(level.holes.size());
  const int balls = static_cast<int>(level.balls.size());
  if (holes > MaxHoles) fault(std::to_string(holes) + " holes, more than " + std::to_string(MaxHoles));
  // The player's ball is in the count but is not a spare: 5 balls for 3 holes leave 5 - 1 - 3 = 1.
  if (balls - 1 - holes > MaxSpareBalls) {
    fault(std::to_string(balls - 1) + " balls besides the player's for " + std::to_string(holes) +
          " holes, more than " + std::to_string(MaxSpareBalls) + " beyond them");
  }
  if (s.swipes.size() > MaxSwipes) {
    fault(std::to_string(s.swipes.size()) + " swipes, more than " + std::to_string(MaxSwipes));
  }
  // Lessons answer to the limits above but not to the floor or the share of pushes.
  if (c.number <= LessonCount) return faults;
  const Floor floor = FloorFor(c.number);
  if (s.swipes.size() < floor.swipes || s.states < floor.boards) {
    fault(std::to_string(s.swipes.size()) + " swipes and " + std::to_string(s.states) + " boards, below its floor of " +
          std::to_string(floor.swipes) + " and " + std::to_string(floor.boards));
  }
  // Multiplying avoids the rounding of an integer division: at 3 swipes per push, 3 pushes are
  // enough for 9 swipes but not for 10.
  if (a.pushes * SwipesPerPush < static_cast<int>(s.swipes.size())) {
    fault("only " + std::to_string(a.pushes) + " of its " + std::to_string(s.swipes.size()) + " swipes push a ball");
  }
  return faults;
}

// The map hands the groups over in rising order, so a median's index equals its group number only
// while no group before it is empty.
std::vector<double> GroupMedians(const std::vector<CurveLevel>& levels) {
  std::map<int, std::vector<double>> groups;
  for (const CurveLevel& c : levels) groups[GroupOf(c.number)].push_back(c.assessment.effort.mean);
  std::vector<double> medians;
  for (auto& [group, efforts] : groups) {
    std::sort(efforts.begin(), efforts.end());
    const std::size_t mid = efforts.size() / 2;
    // An even count has no middle effort, so the two around the middle are averaged: for 4
    // efforts, those at 1 and 2.
    medians.push_back(efforts.size() % 2 == 1 ? efforts[mid] : 0.5 * (efforts[mid - 1] + efforts[mid]));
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
    // A form already present keeps its first level, so a third copy is reported against the first
    // one, not the second.
    const auto [form, fresh] = forms.emplace(CanonicalForm(c.level), c.number);
    if (!fresh) faults.push_back(Name(c.number) + ": the same board as " + Name(form->second) + ", turned or mirrored");
    if (c.number <= LessonCount) continue;
    // Lessons never get here, so they may share tracks with one another, and a later level may
    // reuse a lesson's.
    const auto [track, freshTrack] = tracks.emplace(TrackForm(c.level), c.number);
    if (!freshTrack) {
      faults.push_back(Name(c.number) + ": the same tracks as " + Name(track->second) + ", turned or mirrored");
    }
  }
  const std::vector<double> medians = GroupMedians(levels);
  for (std::size_t g = 1; g < medians.size(); ++g) {
    // Equal medians are a fault too: each group must be strictly harder than the one before.
    if (medians[g] <= medians[g - 1]) {
      faults.push_back("levels " + std::to_string(g * GroupSize + 1) + "-" + std::to_string((g + 1) * GroupSize) +
                       ": median effort " + Fixed(medians[g]) + ", not above the " + Fixed(medians[g - 1]) +
                       " of the ten before");
    }
  }
  for (const CurveLevel& c : levels) {
    const int group = GroupOf(c.number);
    if (group < 2) continue;
    // Single levels may dip below the previous group's median, but not below that of the group
    // before it. With groups of ten, a level in group 3 (31 to 40) is held to the median of group
    // 1 (11 to 20).
    const double floor = medians[static_cast<std::size_t>(group - 2)];
    if (c.assessment.effort.mean < floor) {
      faults.push_back(Name(c.number) + ": effort " + Fixed(c.assessment.effort.mean) + ", below the median " +
                       Fixed(floor) + " of levels " + std::to_string((group - 2) * GroupSize + 1) + "-" +
                       std::to_string((group - 1) * GroupSize));
    }
  }
  return faults;
}

}  // namespace pellora::levels
