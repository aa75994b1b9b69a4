#include "tools/levels/generate_levels.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "tools/levels/curve.h"
#include "tools/levels/level_report.h"
#include "tools/levels/playable.h"
#include "tools/levels/puzzle_search.h"
#include "tools/levels/scratch_resources.h"

namespace pellora::levels {
namespace {

// The levels chosen so far, and the checks a board passes before it joins them.
class Shipping {
 public:
  Shipping(const ScratchResources& scratch, std::ostream& progress) : scratch_(scratch), progress_(progress) {}

  const std::vector<CurveLevel>& Levels() const { return levels_; }

  void AddLesson(CurveLevel lesson) {
    forms_.insert(CanonicalForm(lesson.level));
    levels_.push_back(std::move(lesson));
  }

  // Joins the board as level `number` if it meets every rule of its place and plays in the
  // engine as the model plays it.
  bool Add(int number, const LevelSpec& level) {
    if (forms_.count(CanonicalForm(level)) != 0 || tracks_.count(TrackForm(level)) != 0) return false;
    std::string error;
    std::optional<Assessment> assessment = Assess(level, error);
    if (!assessment) return false;
    CurveLevel c{number, level, std::move(*assessment)};
    if (!LevelFaults(c).empty()) return false;
    if (!Playable(scratch_, level, error)) {
      progress_ << "passed by for the engine: " << error << std::endl;
      return false;
    }
    forms_.insert(CanonicalForm(level));
    tracks_.insert(TrackForm(level));
    levels_.push_back(std::move(c));
    const Assessment& added = levels_.back().assessment;
    progress_ << "level " << number << ": " << added.solution.swipes.size() << " swipes, " << added.solution.states
              << " boards, mistakes " << added.mistakes.mean << std::endl;
    return true;
  }

 private:
  const ScratchResources& scratch_;
  std::ostream& progress_;
  std::vector<CurveLevel> levels_;
  std::set<std::string> forms_;
  std::set<std::string> tracks_;
};

// Where each stretch of levels is searched for: the first level whose rules its boards meet,
// the last level it fills, and the balls (as many holes) of its boards, two counts searched apart.
struct Stretch {
  int rules;
  int last;
  int balls[2];
  int climbs;
  int steps;
};
constexpr Stretch Stretches[] = {{11, 15, {3, 4}, 6, 100000},   {16, 20, {5, 4}, 6, 400000},
                                 {21, 30, {6, 5}, 12, 400000},  {31, 40, {8, 7}, 12, 400000},
                                 {41, 49, {10, 9}, 12, 400000}, {50, 50, {10, 9}, 18, 1000000}};

// The mistakes each level aims at, as a share of the most its stretch found: a rise through each
// group with a rest (a level easier than the one before) every few levels.
constexpr double Aims[] = {
    0.30, 0.45, 0.60, 0.50, 0.70,                                // 11-15
    0.45, 0.60, 0.50, 0.70, 0.85,                                // 16-20
    0.50, 0.60, 0.70, 0.60, 0.75, 0.85, 0.70, 0.85, 0.95, 0.90,  // 21-30
    0.62, 0.70, 0.80, 0.68, 0.82, 0.90, 0.78, 0.90, 0.97, 0.92,  // 31-40
    0.64, 0.72, 0.80, 0.70, 0.82, 0.90, 0.80, 0.93, 0.98, 1.00,  // 41-50
};

// How much nearer the aim a board of a climb already used must be to be taken instead.
constexpr double ReusedClimb = 0.15;

// What the aims of a stretch are shares of: the mistakes that all but a few boards of its pool
// stay below, since a lone board far above the rest would leave the aims between them empty;
// for the last level, the most of all.
double Top(std::vector<Puzzle> pool, bool last) {
  if (pool.empty()) return 0.0;
  std::sort(pool.begin(), pool.end(), [](const Puzzle& a, const Puzzle& b) { return a.mistakes > b.mistakes; });
  const std::size_t few = last ? 0 : pool.size() / 500;
  return pool[few].mistakes;
}

// The board of `pool` nearest the aim of level `number` that ships, rises no more than the
// curve allows from the level before and, where the aims rest, is easier than it, from a climb not yet used by the
// stretch where one is near enough, so that its levels are not near copies of each other.
bool Choose(int number, double aim, bool rest, std::vector<Puzzle>& pool, std::set<int>& climbs, Shipping& shipping) {
  std::vector<std::size_t> order(pool.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto distance = [&](std::size_t i) {
    return std::abs(pool[i].mistakes - aim) + (climbs.count(pool[i].climb) != 0 ? ReusedClimb : 0.0);
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
  const double before = shipping.Levels().back().assessment.mistakes.mean;
  const double most = number > LessonCount + 1 ? MaxRise * before : 1e300;
  for (const std::size_t i : order) {
    const double m = pool[i].mistakes;
    if (m > most || (rest && m >= before) || !shipping.Add(number, pool[i].level)) continue;
    climbs.insert(pool[i].climb);
    return true;
  }
  return false;
}

}  // namespace

bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    int jobs, std::ostream& progress) {
  const ScratchResources scratch(resources);
  Shipping shipping(scratch, progress);
  for (int n = 1; n <= LessonCount; ++n) {
    LevelReport lesson = ReportLevel(resources, n);
    if (!lesson.loaded) {
      progress << lesson.error << '\n';
      return false;
    }
    shipping.AddLesson({n, std::move(lesson.level), std::move(lesson.assessment)});
  }
  bool made = true;
  int first = LessonCount + 1;
  for (const Stretch& stretch : Stretches) {
    std::vector<Puzzle> pool;
    for (const int balls : stretch.balls) {
      const SearchPlan plan{stretch.rules, balls, stretch.climbs, stretch.steps, jobs};
      const std::uint64_t stretchSeed = seed * 1000 + static_cast<std::uint64_t>(stretch.rules * 16 + balls);
      for (Puzzle& p : SearchPuzzles(plan, stretchSeed, progress)) {
        p.climb += balls * 1000;
        pool.push_back(std::move(p));
      }
    }
    const double most = Top(pool, stretch.last == LevelCount);
    progress << pool.size() << " boards for levels " << first << "-" << stretch.last << ", aims of " << most
             << " mistakes" << std::endl;
    std::set<int> climbs;
    for (int n = first; n <= stretch.last && made; ++n) {
      const std::size_t at = static_cast<std::size_t>(n - LessonCount - 1);
      const bool rest = at > 0 && Aims[at] < Aims[at - 1];
      made = Choose(n, Aims[at] * most, rest, pool, climbs, shipping);
      if (!made) progress << "no board left for level " << n << '\n';
    }
    first = stretch.last + 1;
  }

  const std::vector<std::string> faults = CurveFaults(shipping.Levels());
  for (const std::string& fault : faults) progress << fault << '\n';
  std::filesystem::create_directories(out);
  for (const CurveLevel& c : shipping.Levels()) {
    if (c.number <= LessonCount) continue;
    const std::filesystem::path file = out / ("Level_" + std::to_string(c.number) + ".json");
    std::ofstream written(file);
    written << LevelJson(c.level, c.number);
    if (!written) {
      progress << "cannot write " << file.string() << '\n';
      return false;
    }
  }
  return made && faults.empty();
}

}  // namespace pellora::levels
