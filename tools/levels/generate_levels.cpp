#include "tools/levels/generate_levels.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "tools/levels/climbs.h"
#include "tools/levels/curve.h"
#include "tools/levels/lessons.h"
#include "tools/levels/playable.h"
#include "tools/levels/scratch_resources.h"

namespace pellora::levels {
namespace {

// The levels chosen so far, and the checks a board passes before it joins them.
class Shipping {
 public:
  Shipping(const ScratchResources& scratch, std::ostream& progress) : scratch_(scratch), progress_(progress) {}

  const std::vector<CurveLevel>& Levels() const { return levels_; }

  bool Unlike(const LevelSpec& level) const {
    return forms_.count(CanonicalForm(level)) == 0 && tracks_.count(TrackForm(level)) == 0;
  }

  // Joins the board as level `number` if it meets every rule of its place (all but its floor,
  // when `belowFloor`) and plays in the engine as the model plays it.
  bool Add(int number, const LevelSpec& level, bool belowFloor = false) {
    if (!Unlike(level)) return false;
    std::string error;
    std::optional<Assessment> assessment = Assess(level, error);
    if (!assessment) return false;
    CurveLevel c{number, level, std::move(*assessment)};
    const std::vector<std::string> faults = LevelFaults(c);
    const auto floorOnly = [&] {
      return faults.size() == 1 && faults.front().find("below its floor") != std::string::npos;
    };
    if (!faults.empty() && !(belowFloor && floorOnly())) return false;
    if (!Playable(scratch_, level, error)) {
      progress_ << "passed by for the engine: " << error << std::endl;
      return false;
    }
    forms_.insert(CanonicalForm(level));
    if (number > LessonCount) tracks_.insert(TrackForm(level));
    levels_.push_back(std::move(c));
    const CurveLevel& added = levels_.back();
    progress_ << "level " << number << ": " << added.assessment.solution.swipes.size() << " swipes, "
              << added.assessment.solution.states << " boards, effort " << added.assessment.effort.mean << std::endl;
    return true;
  }

 private:
  const ScratchResources& scratch_;
  std::ostream& progress_;
  std::vector<CurveLevel> levels_;
  std::set<std::string> forms_;
  std::set<std::string> tracks_;
};

bool Easier(const Candidate& a, const Candidate& b) { return a.effort < b.effort; }

// Ten boards of the pool for levels first..first+9, in rising effort, each harder than the median
// of the group before (so the medians rise, and no level falls below the group two before) and
// easier than `ceiling`: spread evenly over the lower part of what the climbs found, since the
// next group climbs to harder floors.
bool ChooseGroup(int first, std::vector<Candidate> pool, double above, double ceiling, int count, Shipping& shipping,
                 std::ostream& progress) {
  std::vector<Candidate> fit;
  for (Candidate& c : pool) {
    if (c.effort > above && c.effort < ceiling) fit.push_back(std::move(c));
  }
  std::stable_sort(fit.begin(), fit.end(), Easier);
  progress << fit.size() << " boards for levels " << first << "-" << first + count - 1 << std::endl;
  std::set<int> climbs;
  std::size_t next = 0;
  for (int i = 0; i < count; ++i) {
    const double at = count > 1 ? 0.7 * static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
    std::size_t index = std::max(next, static_cast<std::size_t>(at * static_cast<double>(fit.size())));
    while (index < fit.size() && (climbs.count(fit[index].climb) != 0 || !shipping.Add(first + i, fit[index].level))) {
      ++index;
    }
    if (index >= fit.size()) {
      progress << "only " << i << " boards fit levels " << first << "-" << first + count - 1 << '\n';
      return false;
    }
    climbs.insert(fit[index].climb);
    next = index + 1;
  }
  return true;
}

double HighestEffort(const std::vector<CurveLevel>& levels) {
  double highest = 0.0;
  for (const CurveLevel& c : levels) highest = std::max(highest, c.assessment.effort.mean);
  return highest;
}

double LastMedian(const std::vector<CurveLevel>& levels) {
  const std::vector<double> medians = GroupMedians(levels);
  return medians.empty() ? 0.0 : medians.back();
}

}  // namespace

bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    int jobs, std::ostream& progress) {
  const ScratchResources scratch(resources);
  Shipping shipping(scratch, progress);
  const std::vector<LevelSpec> lessons = Lessons();
  for (std::size_t i = 0; i < lessons.size(); ++i) {
    LevelSpec lesson = lessons[i];
    const std::optional<Candidate> rated = Rate(lesson, 1000);
    if (rated) lesson.hints = rated->level.hints;
    if (!rated || !shipping.Add(static_cast<int>(i) + 1, lesson)) {
      progress << "lesson " << i + 1 << " (" << lesson.teaches << ") is not a level the curve takes\n";
      return false;
    }
  }

  std::vector<Candidate> pools[4];
  for (int group = 1; group <= 4; ++group) {
    pools[group - 1] =
        Climb(PlanFor(group * GroupSize + 1, jobs), seed * 10 + static_cast<std::uint64_t>(group), progress).kept;
  }
  const Climbed last = Climb(PlanFor(LevelCount, jobs), seed * 10 + 5, progress);
  // Easiest first: the last level is the easiest board of its climbs that is still harder than
  // every level before it, and those of its group stay under the hardest.
  std::vector<const Candidate*> lastBoards;
  for (const Candidate& c : last.kept) lastBoards.push_back(&c);
  std::stable_sort(lastBoards.begin(), lastBoards.end(),
                   [](const Candidate* a, const Candidate* b) { return a->effort < b->effort; });

  for (int group = 1; group <= 4; ++group) {
    const bool lastGroup = group == 4;
    const double ceiling = lastGroup && !lastBoards.empty() ? lastBoards.back()->effort : 1e300;
    if (!ChooseGroup(group * GroupSize + 1, pools[group - 1], LastMedian(shipping.Levels()), ceiling,
                     lastGroup ? GroupSize - 1 : GroupSize, shipping, progress)) {
      return false;
    }
  }
  bool made = false;
  for (const Candidate* c : lastBoards) {
    if (c->effort > HighestEffort(shipping.Levels()) && (made = shipping.Add(LevelCount, c->level))) break;
  }
  if (!made) {
    // Written all the same, so that `harden 50` can climb on from it.
    progress << "no board for the last level takes " << FloorFor(LevelCount).swipes << " swipes and "
             << FloorFor(LevelCount).boards << " boards and is the hardest; it takes the highest found\n";
    for (const Candidate& c : last.highest) {
      if (shipping.Add(LevelCount, c.level, true)) break;
    }
  }

  const std::vector<std::string> faults = CurveFaults(shipping.Levels());
  for (const std::string& fault : faults) progress << fault << '\n';
  std::filesystem::create_directories(out);
  for (const CurveLevel& c : shipping.Levels()) {
    const std::filesystem::path file = out / ("Level_" + std::to_string(c.number) + ".json");
    std::ofstream written(file);
    written << LevelJson(c.level, c.number);
    if (!written) {
      progress << "cannot write " << file.string() << '\n';
      return false;
    }
  }
  return made && faults.empty() && shipping.Levels().size() == static_cast<std::size_t>(LevelCount);
}

}  // namespace pellora::levels
