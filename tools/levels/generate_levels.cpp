#include "tools/levels/generate_levels.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "tools/levels/generator.h"
#include "tools/levels/lessons.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/solver.h"

namespace pellora::levels {
namespace {

constexpr int LevelCount = 50;
// Boards of each size tried, and how many boards one engine serves.
constexpr int Tiers = 8;
constexpr int CandidatesPerTier = 500;
constexpr int CandidatesPerRig = 100;
// The hardest boards found at random each climb to harder ones, one ball or hole at a time.
constexpr int Climbers = 24;
constexpr int ClimbSteps = 240;

// The sizes grow tier by tier: more tiles, balls and holes, more joins and more dead ends.
GeneratorShape ShapeFor(int tier) {
  const double t = static_cast<double>(tier) / static_cast<double>(Tiers - 1);
  GeneratorShape shape;
  shape.columns = 3 + (t > 0.3 ? 1 : 0) + (t > 0.7 ? 1 : 0);
  shape.rows = 4 + static_cast<int>(std::lround(t * 3.0));
  shape.holes = 2 + static_cast<int>(std::lround(t * 2.0));
  shape.balls = shape.holes + 1 + static_cast<int>(std::lround(t * 2.0));
  shape.joinChance = 0.7 + 0.2 * t;
  shape.stubChance = 0.3;
  return shape;
}

// Scratch resources: the game's own, with the level under test as Level_1.
class Scratch {
 public:
  explicit Scratch(const std::filesystem::path& resources) {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("pellora-generate-" + std::to_string(seed()));
    std::filesystem::create_directories(root_);
    for (const auto& entry : std::filesystem::directory_iterator(resources)) {
      if (entry.path().filename() == "Levels") continue;
      std::filesystem::copy(entry.path(), root_ / entry.path().filename(), std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(root_ / "Levels");
  }
  ~Scratch() { std::filesystem::remove_all(root_); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& Root() const { return root_; }
  void Write(const LevelSpec& level) const { std::ofstream(root_ / "Levels" / "Level_1.json") << LevelJson(level, 1); }

 private:
  std::filesystem::path root_;
};

struct Tried {
  bool loaded = false;
  Solution solution;
};

Tried TryLevel(LevelRig& rig, const Scratch& scratch, const LevelSpec& level, int maxStates) {
  scratch.Write(level);
  Tried tried;
  std::string error;
  if (!rig.Load(1, error)) return tried;
  tried.loaded = true;
  tried.solution = Solve(rig, {maxStates, 0});
  return tried;
}

struct Candidate {
  LevelSpec level;
  Solution solution;
  // Harder sorts later: the solution's length first, then the size of the search.
  double Difficulty() const { return static_cast<double>(solution.swipes.size()) * 100000.0 + solution.states; }
};

}  // namespace

bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    std::ostream& progress) {
  const Scratch scratch(resources);
  std::unique_ptr<LevelRig> rig = std::make_unique<LevelRig>(scratch.Root());
  int rigUses = 0;
  const auto freshRig = [&]() -> LevelRig& {
    // The game's log keeps every line, so a long run starts a new engine now and then.
    if (++rigUses > CandidatesPerRig) {
      rig.reset();
      rig = std::make_unique<LevelRig>(scratch.Root());
      rigUses = 0;
    }
    return *rig;
  };

  std::vector<LevelSpec> levels;
  std::set<std::string> forms;
  for (LevelSpec lesson : Lessons()) {
    const Tried tried = TryLevel(freshRig(), scratch, lesson, 100000);
    if (!tried.loaded || !tried.solution.solvable) {
      progress << "lesson " << levels.size() + 1 << " (" << lesson.teaches << ") cannot be won\n";
      return false;
    }
    lesson.hints = tried.solution.swipes;
    forms.insert(CanonicalForm(lesson));
    levels.push_back(lesson);
  }

  // A pool of winnable boards, unlike each other and the lessons, from small to large.
  Generator generator(seed);
  std::vector<Candidate> pool;
  for (int tier = 0; tier < Tiers; ++tier) {
    for (int attempt = 0; attempt < CandidatesPerTier; ++attempt) {
      LevelSpec candidate = generator.Next(ShapeFor(tier));
      if (candidate.balls.size() < 2 || candidate.holes.empty()) continue;
      const std::string form = CanonicalForm(candidate);
      if (forms.count(form) != 0) continue;
      const Tried tried = TryLevel(freshRig(), scratch, candidate, 20000);
      if (!tried.loaded || !tried.solution.solvable || !tried.solution.complete || tried.solution.swipes.size() < 2) continue;
      forms.insert(form);
      candidate.hints = tried.solution.swipes;
      pool.push_back({std::move(candidate), tried.solution});
    }
    progress << "boards of tier " << tier + 1 << " of " << Tiers << ": " << pool.size() << " winnable so far" << std::endl;
  }
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Candidate& a, const Candidate& b) { return a.Difficulty() < b.Difficulty(); });
  GeneratorShape climbShape = ShapeFor(Tiers - 1);
  climbShape.balls += 3;
  climbShape.holes += 1;
  const std::size_t climbers = std::min<std::size_t>(Climbers, pool.size());
  for (std::size_t c = 0; c < climbers; ++c) {
    // From near the pool's end, where the climbs before left their hardest boards, so the
    // later climbs carry on up from those.
    Candidate current = pool[pool.size() - 1 - c];
    for (int step = 0; step < ClimbSteps; ++step) {
      LevelSpec varied = generator.Vary(current.level, climbShape);
      const std::string form = CanonicalForm(varied);
      if (forms.count(form) != 0) continue;
      const Tried tried = TryLevel(freshRig(), scratch, varied, 20000);
      if (!tried.loaded || !tried.solution.solvable || !tried.solution.complete) continue;
      const Candidate next{std::move(varied), tried.solution};
      // Level ground is walked too: the way up is often past boards no harder than this one.
      if (next.Difficulty() < current.Difficulty()) continue;
      const bool harder = next.Difficulty() > current.Difficulty();
      current = next;
      current.level.hints = tried.solution.swipes;
      if (!harder) continue;
      forms.insert(form);
      pool.push_back(current);
    }
    progress << "climb " << c + 1 << " of " << climbers << ": " << current.solution.swipes.size() << " swipes, "
             << current.solution.states << " states" << std::endl;
  }
  const std::size_t wanted = static_cast<std::size_t>(LevelCount) - levels.size();
  if (pool.size() < wanted) {
    progress << "only " << pool.size() << " winnable boards for " << wanted << " levels\n";
    return false;
  }
  // The curve: evenly spaced through the pool sorted by difficulty, ending on the hardest.
  std::stable_sort(pool.begin(), pool.end(),
                   [](const Candidate& a, const Candidate& b) { return a.Difficulty() < b.Difficulty(); });
  std::size_t next = 0;
  for (std::size_t i = 0; i < wanted; ++i) {
    const double at = std::pow(static_cast<double>(i) / static_cast<double>(wanted - 1), 0.7);
    // Never the same board twice, and room left for the levels still to come.
    const std::size_t index = std::min(std::max(next, static_cast<std::size_t>(std::lround(at * static_cast<double>(pool.size() - 1)))),
                                       pool.size() - (wanted - i));
    next = index + 1;
    const Candidate& chosen = pool[index];
    levels.push_back(chosen.level);
    progress << "level " << levels.size() << ": " << chosen.solution.swipes.size() << " swipes, " << chosen.solution.states
             << " states" << std::endl;
  }

  std::filesystem::create_directories(out);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    std::ofstream file(out / ("Level_" + std::to_string(number) + ".json"));
    file << LevelJson(levels[i], number);
    if (!file) {
      progress << "cannot write " << (out / ("Level_" + std::to_string(number) + ".json")).string() << '\n';
      return false;
    }
  }
  return true;
}

}  // namespace pellora::levels
