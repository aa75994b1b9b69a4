#include "tools/levels/climbs.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <unordered_set>

#include "tools/levels/model/assessment.h"
#include "tools/levels/model/effort.h"
#include "tools/levels/model/solve.h"

namespace pellora::levels {
namespace {

// A climb takes a change that leaves the board at least as high. When it has found nothing
// higher for a while it goes back to the highest and shakes it by a few changes, whatever they
// do to its height: walking on past lower boards instead was tried, and climbed less far.
constexpr int Patience = 500;
constexpr int Kicks = 4;
// Of the boards past the aim that are no higher than the climb's best, one in this many is kept:
// enough to choose from, not so many that the pool fills memory.
constexpr int KeepEvery = 40;
constexpr int StartAttempts = 20000;

bool PushesEnough(const Candidate& c) { return c.pushes * SwipesPerPush >= static_cast<int>(c.Swipes()); }

bool Meets(const Candidate& c, const Floor& aim) { return c.Swipes() >= aim.swipes && c.boards >= aim.boards; }

// Rises toward the aim, both halves of it in full, then slowly past it; boards count by their
// logarithm, since each ball of a board multiplies them. Pushing balls, rather than walking the
// player ball, is worth a little.
double Height(const Candidate& c, const Floor& aim) {
  const double swipes = static_cast<double>(c.Swipes()) / static_cast<double>(aim.swipes);
  const double boards =
      std::log(static_cast<double>(std::max(c.boards, 1))) / std::log(static_cast<double>(std::max(aim.boards, 2)));
  return 2.0 * std::min(swipes, 1.0) + 2.0 * std::min(boards, 1.0) +
         0.2 * (std::min(swipes, 2.0) + std::min(boards, 2.0)) + (PushesEnough(c) ? 0.3 : 0.0);
}

double EffortOf(const LevelSpec& level, int maxStates) {
  std::string error;
  const std::optional<BoardModel> model = BoardModel::Build(level, error);
  if (!model) return 0.0;
  ExploreLimits limits;
  limits.maxStates = maxStates;
  return MeasureEffort(Explore(*model, limits)).mean;
}

// A climb stands on the board as changed, stray tiles and all, which later changes may put to
// use; what it keeps are the boards without them.
struct Standing {
  LevelSpec board;
  Candidate rated;
};

struct ClimbResult {
  std::vector<Candidate> kept;
  std::optional<Standing> best;
};

std::optional<Standing> StartOf(const std::optional<LevelSpec>& from, const ClimbPlan& plan, Generator& generator) {
  if (from) {
    std::optional<Candidate> rated = Rate(*from, plan.maxStates);
    if (rated) return Standing{*from, std::move(*rated)};
  }
  // Small boards grow: a few holes to start with, more as the climb finds room for them.
  GeneratorShape small = plan.shape;
  small.holes = std::min(small.holes, 2);
  small.balls = small.holes + 1;
  for (int attempt = 0; attempt < StartAttempts; ++attempt) {
    LevelSpec board = generator.Next(small);
    std::optional<Candidate> rated = Rate(board, plan.maxStates);
    if (rated) return Standing{std::move(board), std::move(*rated)};
  }
  return std::nullopt;
}

ClimbResult RunClimb(const std::optional<LevelSpec>& from, int number, const ClimbPlan& plan, std::uint64_t seed) {
  Generator generator(seed * 1000003u + static_cast<std::uint64_t>(number));
  ClimbResult result;
  std::optional<Standing> start = StartOf(from, plan, generator);
  if (!start) return result;
  Standing current = std::move(*start);
  current.rated.climb = number;
  Standing best = current;
  std::unordered_set<std::string> seen{CanonicalForm(current.board)};
  int sinceBest = 0;
  int meeting = 0;
  for (int step = 0; step < plan.steps; ++step) {
    if (++sinceBest > Patience) {
      // Back to the highest, shaken by a few changes that keep it winnable: a way off the peak
      // it has climbed.
      current = best;
      for (int kick = 0; kick < Kicks; ++kick) {
        LevelSpec shaken = generator.Vary(current.board, plan.shape);
        if (std::optional<Candidate> rated = Rate(shaken, plan.maxStates)) {
          current = {std::move(shaken), std::move(*rated)};
        }
      }
      current.rated.climb = number;
      sinceBest = 0;
    }
    LevelSpec varied = generator.Vary(current.board, plan.shape);
    if (!seen.insert(CanonicalForm(varied)).second) continue;
    std::optional<Candidate> rated = Rate(varied, plan.maxStates);
    if (!rated || Height(*rated, plan.aim) < Height(current.rated, plan.aim)) continue;
    current = {std::move(varied), std::move(*rated)};
    current.rated.climb = number;
    const bool higher = Height(current.rated, plan.aim) > Height(best.rated, plan.aim);
    if (higher) {
      best = current;
      sinceBest = 0;
    }
    if (!Meets(current.rated, plan.aim) || !PushesEnough(current.rated)) continue;
    if (!higher && ++meeting % KeepEvery != 0) continue;
    current.rated.effort = EffortOf(current.rated.level, plan.maxStates);
    result.kept.push_back(current.rated);
  }
  result.best = std::move(best);
  return result;
}

std::vector<ClimbResult> RunClimbs(const std::vector<std::optional<LevelSpec>>& starts, int firstClimb,
                                   const ClimbPlan& plan, std::uint64_t seed, std::ostream& progress) {
  std::vector<ClimbResult> results(starts.size());
  std::atomic<std::size_t> next{0};
  std::mutex printing;
  const auto work = [&]() {
    for (std::size_t c = next++; c < starts.size(); c = next++) {
      results[c] = RunClimb(starts[c], firstClimb + static_cast<int>(c), plan, seed);
      const std::lock_guard<std::mutex> lock(printing);
      progress << "climb " << firstClimb + static_cast<int>(c) << ": " << results[c].kept.size() << " boards kept";
      if (results[c].best) {
        progress << ", the highest " << results[c].best->rated.Swipes() << " swipes and "
                 << results[c].best->rated.boards << " boards";
      }
      progress << std::endl;
    }
  };
  std::vector<std::thread> workers;
  for (int j = 1; j < std::max(plan.jobs, 1); ++j) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  return results;
}

// Round after round: the first from the starts given, each later one from the highest board of
// each lineage so far. Climb c belongs to lineage c % leaders for good, so that the lineages stay
// apart: climbing on from one best board alone soon stalls where the others would have gone on.
Climbed RunRounds(std::vector<std::optional<LevelSpec>> starts, int firstClimb, const ClimbPlan& plan,
                  std::uint64_t seed, std::ostream& progress) {
  Climbed climbed;
  const std::size_t lineages = static_cast<std::size_t>(std::max(plan.leaders, 1));
  std::vector<std::optional<Standing>> highest(lineages);
  for (int round = 0; round < std::max(plan.rounds, 1); ++round) {
    std::vector<ClimbResult> results =
        RunClimbs(starts, firstClimb + round * 1000, plan, seed + static_cast<std::uint64_t>(round), progress);
    for (std::size_t c = 0; c < results.size(); ++c) {
      ClimbResult& r = results[c];
      climbed.kept.insert(climbed.kept.end(), r.kept.begin(), r.kept.end());
      std::optional<Standing>& lineage = highest[c % lineages];
      if (r.best && (!lineage || Height(r.best->rated, plan.aim) > Height(lineage->rated, plan.aim))) {
        lineage = std::move(r.best);
      }
    }
    if (plan.enough > 0 && static_cast<int>(climbed.kept.size()) >= plan.enough) break;
    for (std::size_t c = 0; c < starts.size(); ++c) {
      if (highest[c % lineages]) starts[c] = highest[c % lineages]->board;
    }
  }
  for (const std::optional<Standing>& lineage : highest) {
    if (lineage) climbed.highest.push_back(lineage->rated);
  }
  std::stable_sort(climbed.highest.begin(), climbed.highest.end(),
                   [&](const Candidate& a, const Candidate& b) { return Height(a, plan.aim) > Height(b, plan.aim); });
  return climbed;
}

}  // namespace

std::optional<Candidate> Rate(const LevelSpec& level, int maxStates) {
  const int holes = static_cast<int>(level.holes.size());
  const int balls = static_cast<int>(level.balls.size());
  if (holes < 1 || holes > MaxHoles || balls < holes || balls - 1 - holes > MaxSpareBalls) return std::nullopt;
  std::string error;
  const std::optional<BoardModel> model = BoardModel::Build(level, error);
  if (!model) return std::nullopt;
  ExploreLimits limits;
  limits.maxStates = maxStates;
  limits.stopAtEndless = true;
  const StateGraph graph = Explore(*model, limits);
  if (!graph.complete) return std::nullopt;
  const std::vector<Direction> shortest = ShortestWin(graph);
  if (shortest.empty() || shortest.size() > MaxSwipes) return std::nullopt;
  Candidate candidate;
  candidate.level = level;
  // Tiles no ball ever reaches take no part in any move, nor do balls on them alone: the board
  // plays the same without them.
  if (std::popcount(TilesRolled(graph)) != model->TileCount()) {
    std::optional<LevelSpec> trimmed = KeepTiles(level, TilesRolled(graph));
    if (!trimmed) return std::nullopt;
    candidate.level = std::move(*trimmed);
  }
  candidate.level.hints = shortest;
  candidate.boards = static_cast<int>(graph.nodes.size());
  candidate.pushes = Pushes(*model, shortest);
  return candidate;
}

ClimbPlan PlanFor(int number, int jobs) {
  struct Group {
    int columns;
    int rows;
    int holes;
    int maxStates;
    int climbs;
    int steps;
    int rounds;
    int leaders;
  };
  static constexpr Group Groups[] = {{5, 6, 3, 1000, 24, 20000, 2, 8},
                                     {6, 8, 6, 4000, 24, 30000, 2, 8},
                                     {6, 9, 10, 10000, 24, 30000, 3, 8},
                                     {6, 9, 10, 30000, 32, 30000, 4, 8}};
  // The last level's floor is reached only by climbing on and on, round after round.
  static constexpr Group Last{6, 9, 10, 100000, 32, 30000, 16, 8};
  const Group& g = number == LevelCount ? Last : Groups[std::clamp((number - 1) / GroupSize - 1, 0, 3)];
  ClimbPlan plan;
  plan.shape.columns = g.columns;
  plan.shape.rows = g.rows;
  plan.shape.holes = g.holes;
  plan.shape.balls = 1 + g.holes + MaxSpareBalls;
  plan.shape.gapChance = 0.2;
  plan.shape.joinChance = 0.75;
  plan.shape.stubChance = 0.3;
  plan.aim = FloorFor(number);
  plan.maxStates = g.maxStates;
  plan.climbs = g.climbs;
  plan.steps = g.steps;
  plan.rounds = g.rounds;
  plan.leaders = g.leaders;
  plan.enough = number == LevelCount ? 4 : 0;
  plan.jobs = jobs;
  return plan;
}

Climbed Climb(const ClimbPlan& plan, std::uint64_t seed, std::ostream& progress) {
  return RunRounds(std::vector<std::optional<LevelSpec>>(static_cast<std::size_t>(plan.climbs)), 0, plan, seed,
                   progress);
}

Climbed ClimbFrom(const std::vector<LevelSpec>& starts, int firstClimb, const ClimbPlan& plan, std::uint64_t seed,
                  std::ostream& progress) {
  return RunRounds(std::vector<std::optional<LevelSpec>>(starts.begin(), starts.end()), firstClimb, plan, seed,
                   progress);
}

}  // namespace pellora::levels
