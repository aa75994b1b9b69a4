/*
 * Loads and measures the whole shipped set first, because a replacement is judged against all the
 * levels together and not by itself. The named levels are then taken in ascending order:
 * candidates from the climbs are tried in the list from hardest down, and one that is refused is
 * rolled back. An accepted board stays in the list, so later levels are judged with it there. A
 * failed read, measurement or write ends the run at once, while a level without a harder board is
 * reported and the loop goes on.
 */
#include "tools/levels/harden_levels.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "tools/levels/climbs.h"
#include "tools/levels/curve.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/playable.h"
#include "tools/levels/scratch_resources.h"

namespace pellora::levels {
namespace {

constexpr int ClimbsPerLevel = 8;

}  // namespace

bool HardenLevels(const std::filesystem::path& resources, const std::filesystem::path& shipped,
                  const std::filesystem::path& out, const std::vector<int>& numbers, std::uint64_t seed, int jobs,
                  std::ostream& progress) {
  std::vector<CurveLevel> levels;
  for (int n = 1; n <= LevelCount; ++n) {
    std::string error;
    const std::filesystem::path file = shipped / ("Level_" + std::to_string(n) + ".json");
    std::optional<LevelSpec> level = ReadLevel(file, error);
    std::optional<Assessment> assessment = level ? Assess(*level, error) : std::nullopt;
    if (!assessment) {
      // ReadLevel's message already names the file, so the name is added just for an error from
      // Assess.
      progress << (level ? file.string() + ": " : "") << error << '\n';
      return false;
    }
    levels.push_back({n, std::move(*level), std::move(*assessment)});
  }
  // Sorted without duplicates, so a level named twice is climbed once, from its shipped board.
  std::vector<int> replaced = numbers;
  std::sort(replaced.begin(), replaced.end());
  replaced.erase(std::unique(replaced.begin(), replaced.end()), replaced.end());

  const ScratchResources scratch(resources);
  bool all = true;
  for (const int n : replaced) {
    // Level n sits at index n - 1, so the numbers must lie from 1 to LevelCount. This is a
    // reference: assigning to it changes the list that CurveFaults sees.
    CurveLevel& place = levels[static_cast<std::size_t>(n - 1)];
    ClimbPlan plan = PlanFor(n, jobs);
    plan.climbs = ClimbsPerLevel;
    std::vector<Candidate> found = ClimbFrom(std::vector<LevelSpec>(ClimbsPerLevel, place.level), n * 100, plan,
                                             seed + static_cast<std::uint64_t>(n), progress)
                                       .kept;
    // Hardest first, so the first candidate to pass every check is the one to keep; the stable
    // sort leaves equal efforts in the order the climbs gave them.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.effort > b.effort; });
    const CurveLevel before = place;
    // No harder than the level after it, so that the levels still rise one by one.
    const double ceiling = n < LevelCount ? levels[static_cast<std::size_t>(n)].assessment.effort.mean : 1e300;
    bool hardened = false;
    for (const Candidate& c : found) {
      // Equal effort is not harder, and everything after this candidate in the sorted list is no
      // harder either.
      if (c.effort <= before.assessment.effort.mean) break;
      if (c.effort > ceiling) continue;
      std::string error;
      std::optional<Assessment> assessment = Assess(c.level, error);
      if (!assessment) continue;
      // The candidate goes into the list before the checks because CurveFaults looks at the whole
      // set; `before` undoes it below if either check fails.
      place = {n, c.level, std::move(*assessment)};
      if (CurveFaults(levels).empty() && Playable(scratch, c.level, error)) {
        hardened = true;
        break;
      }
      place = before;
    }
    if (!hardened) {
      progress << "Level_" << n << " keeps its board: nothing harder keeps the fifty on the curve\n";
      all = false;
      continue;
    }
    std::filesystem::create_directories(out);
    const std::filesystem::path file = out / ("Level_" + std::to_string(n) + ".json");
    std::ofstream written(file);
    written << LevelJson(place.level, n);
    // A file that could not be opened fails here too. Levels written earlier in the run stay in
    // `out`.
    if (!written) {
      progress << "cannot write " << file.string() << '\n';
      return false;
    }
    progress << "Level_" << n << ": " << place.assessment.solution.swipes.size() << " swipes, "
             << place.assessment.solution.states << " boards, effort " << place.assessment.effort.mean << std::endl;
  }
  return all;
}

}  // namespace pellora::levels
