#include "tools/levels/generate_levels.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "tools/levels/candidate.h"
#include "tools/levels/climbs.h"
#include "tools/levels/generator.h"
#include "tools/levels/lessons.h"
#include "tools/levels/level_rig.h"
#include "tools/levels/playable.h"
#include "tools/levels/trial.h"

namespace pellora::levels {
namespace {

constexpr int LevelCount = 50;
// Boards of each size tried, and how many boards one engine serves.
constexpr int Tiers = 8;
constexpr int CandidatesPerTier = 500;
constexpr int CandidatesPerRig = 100;
// Random boards of many balls, each on tracks of its own, climb to harder ones; the best of each
// climb are the last levels.
constexpr int Climbers = 10;
constexpr int StartAttempts = 12000;
constexpr int ClimbSteps = 700;
// Then the climbs that found the largest searches go on, for longer solutions.
constexpr std::size_t FinishClimbs = 4;
constexpr int FinishSteps = 500;
constexpr std::size_t LastLevels = 10;
// Larger searches are left alone: they take too long to prove.
constexpr int MaxStates = 2500;
// What the last level asks at least.
constexpr std::size_t FinalSwipes = 10;
constexpr int FinalStates = 300;

// The sizes grow tier by tier: more tiles, balls and holes, more joins and more dead ends. The
// largest board, 5 x 7, still fits a portrait phone screen.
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

bool Easier(const Candidate& a, const Candidate& b) { return a.Difficulty() < b.Difficulty(); }

}  // namespace

bool GenerateLevels(const std::filesystem::path& resources, const std::filesystem::path& out, std::uint64_t seed,
                    int jobs, std::ostream& progress) {
  const ScratchResources scratch(resources);
  std::unique_ptr<LevelRig> rig;
  int rigUses = 0;
  const auto freshRig = [&]() -> LevelRig& {
    // The game's log keeps every line, so a long run starts a new engine now and then.
    if (++rigUses > CandidatesPerRig) rig.reset();
    if (!rig) {
      rig = std::make_unique<LevelRig>(scratch.Root());
      rigUses = 0;
    }
    return *rig;
  };
  // There is one engine at a time; the check of a level makes its own.
  const auto playable = [&](const LevelSpec& level) {
    rig.reset();
    return Playable(scratch, level);
  };

  std::vector<LevelSpec> levels;
  std::set<std::string> forms;
  std::set<std::string> tracks;
  for (LevelSpec lesson : Lessons()) {
    const Tried tried = TryLevel(freshRig(), scratch, lesson, 100000);
    if (!Usable(tried)) {
      progress << "lesson " << levels.size() + 1 << " (" << lesson.teaches << ") cannot be won\n";
      return false;
    }
    lesson.hints = tried.solution.swipes;
    lesson.lesson = true;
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
      const Tried tried = TryLevel(freshRig(), scratch, candidate, MaxStates);
      if (!Usable(tried) || tried.solution.swipes.size() < 2) continue;
      forms.insert(form);
      candidate.hints = tried.solution.swipes;
      pool.push_back({std::move(candidate), tried.solution});
    }
    progress << "boards of tier " << tier + 1 << " of " << Tiers << ": " << pool.size() << " winnable so far" << std::endl;
  }
  std::stable_sort(pool.begin(), pool.end(), Easier);

  // The climbs start from random winnable boards with many balls, where large searches are
  // found soonest, no two on the same tracks.
  ClimbPlan plan;
  plan.shape = ShapeFor(Tiers - 1);
  plan.shape.balls += 11;
  plan.shape.holes += 2;
  plan.shape.joinChance = 0.8;
  plan.shape.stubChance = 0.4;
  plan.steps = ClimbSteps;
  plan.maxStates = MaxStates;
  plan.targetSwipes = FinalSwipes;
  plan.targetStates = FinalStates;
  plan.jobs = jobs;
  std::vector<Candidate> starts;
  std::set<std::string> startTracks;
  for (int attempt = 0; attempt < StartAttempts && starts.size() < static_cast<std::size_t>(Climbers); ++attempt) {
    LevelSpec start = generator.Next(plan.shape);
    if (start.holes.empty() || !startTracks.insert(TrackForm(start)).second) continue;
    const Tried tried = TryLevel(freshRig(), scratch, start, MaxStates);
    if (!Usable(tried) || tried.solution.swipes.size() < 2) {
      startTracks.erase(TrackForm(start));
      continue;
    }
    start.hints = tried.solution.swipes;
    forms.insert(CanonicalForm(start));
    starts.push_back({std::move(start), tried.solution});
  }
  progress << starts.size() << " climbs from boards of " << plan.shape.balls << " balls" << std::endl;
  rig.reset();
  const std::vector<Candidate> climbed = Climb(scratch.Root(), starts, forms, plan, seed, progress);
  for (const Candidate& c : climbed) forms.insert(CanonicalForm(c.level));
  pool.insert(pool.end(), climbed.begin(), climbed.end());

  // The largest searches, one a climb, climb on for longer solutions.
  std::vector<Candidate> finishers;
  std::set<int> finishing;
  std::vector<const Candidate*> bySize;
  for (const Candidate& c : climbed) bySize.push_back(&c);
  std::stable_sort(bySize.begin(), bySize.end(),
                   [](const Candidate* a, const Candidate* b) { return a->solution.states > b->solution.states; });
  for (const Candidate* c : bySize) {
    if (finishers.size() < FinishClimbs && finishing.insert(c->climb).second) finishers.push_back(*c);
  }
  plan.statesWeight = 1.0;
  plan.swipesWeight = 2.0;
  plan.steps = FinishSteps;
  for (Candidate& c : Climb(scratch.Root(), finishers, forms, plan, seed + 1, progress)) {
    forms.insert(CanonicalForm(c.level));
    pool.push_back(std::move(c));
  }
  std::stable_sort(pool.begin(), pool.end(), Easier);

  // The last levels: the hardest boards with traps, each from a climb and on tracks of its own,
  // checked as CI will check them. The last of all is the hardest that takes the swipes and the
  // search its place asks, if any does.
  std::vector<const Candidate*> last;
  std::set<int> climbs;
  const auto take = [&](const Candidate& c) {
    if (!c.HasTraps() || tracks.count(TrackForm(c.level)) != 0 || (c.climb >= 0 && climbs.count(c.climb) != 0)) return;
    if (!playable(c.level)) return;
    tracks.insert(TrackForm(c.level));
    climbs.insert(c.climb);
    last.push_back(&c);
  };
  const auto hardEnough = [](const Candidate& c) {
    return c.solution.swipes.size() >= FinalSwipes && c.solution.states >= FinalStates;
  };
  for (auto it = pool.rbegin(); it != pool.rend() && last.empty(); ++it) {
    if (hardEnough(*it)) take(*it);
  }
  if (last.empty()) {
    progress << "warning: no board takes " << FinalSwipes << " swipes in a search of " << FinalStates
             << " states; the last level is the one nearest both\n";
    // Nearest by the one it falls shorter of.
    const auto nearness = [](const Candidate* c) {
      return std::min(static_cast<double>(c->solution.swipes.size()) / static_cast<double>(FinalSwipes),
                      static_cast<double>(c->solution.states) / static_cast<double>(FinalStates));
    };
    std::vector<const Candidate*> nearest;
    for (const Candidate& c : pool) nearest.push_back(&c);
    std::stable_sort(nearest.begin(), nearest.end(), [&](const Candidate* a, const Candidate* b) {
      return nearness(a) != nearness(b) ? nearness(a) > nearness(b) : Easier(*b, *a);
    });
    for (auto it = nearest.begin(); it != nearest.end() && last.empty(); ++it) take(**it);
  }
  for (auto it = pool.rbegin(); it != pool.rend() && last.size() < LastLevels; ++it) take(*it);
  if (last.size() < LastLevels) {
    progress << "only " << last.size() << " boards with traps on tracks of their own for the last " << LastLevels << " levels\n";
    return false;
  }
  // Rising to the last of all.
  std::stable_sort(last.begin() + 1, last.end(), [](const Candidate* a, const Candidate* b) { return Easier(*b, *a); });

  // The curve up to them: evenly spaced through the easier boards, each on tracks of its own.
  const double ceiling = last.back()->Difficulty();
  std::vector<const Candidate*> easier;
  for (const Candidate& c : pool) {
    if (c.Difficulty() < ceiling) easier.push_back(&c);
  }
  const std::size_t wanted = static_cast<std::size_t>(LevelCount) - levels.size() - LastLevels;
  std::size_t next = 0;
  for (std::size_t i = 0; i < wanted; ++i) {
    const double at = std::pow(static_cast<double>(i) / static_cast<double>(wanted - 1), 0.7);
    std::size_t index = std::max(next, static_cast<std::size_t>(std::lround(at * static_cast<double>(easier.size() - 1))));
    while (index < easier.size() &&
           (tracks.count(TrackForm(easier[index]->level)) != 0 || !playable(easier[index]->level))) {
      ++index;
    }
    if (index >= easier.size()) {
      progress << "only " << i << " boards on tracks of their own for the " << wanted << " levels before the last\n";
      return false;
    }
    next = index + 1;
    tracks.insert(TrackForm(easier[index]->level));
    levels.push_back(easier[index]->level);
    progress << "level " << levels.size() << ": " << easier[index]->solution.swipes.size() << " swipes, "
             << easier[index]->solution.states << " states" << std::endl;
  }
  for (auto it = last.rbegin(); it != last.rend(); ++it) {
    levels.push_back((*it)->level);
    progress << "level " << levels.size() << ": " << (*it)->solution.swipes.size() << " swipes, " << (*it)->solution.states
             << " states, " << (*it)->solution.losingCount << " losing moves" << std::endl;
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
