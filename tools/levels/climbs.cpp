#include "tools/levels/climbs.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <ostream>
#include <unordered_set>
#include <string>
#include <thread>

#include "tools/levels/model/assessment.h"
#include "tools/levels/model/effort.h"
#include "tools/levels/model/solve.h"

namespace pellora::levels {
namespace {

// A climb walks on past boards this much lower than the one it stands on: the way up is often
// through them. When it has found nothing higher for a while it goes back to the highest.
constexpr double Slack = 0.97;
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
  const double boards = std::log(static_cast<double>(std::max(c.boards, 1))) / std::log(static_cast<double>(std::max(aim.boards, 2)));
  return 2.0 * std::min(swipes, 1.0) + 2.0 * std::min(boards, 1.0) + 0.2 * (std::min(swipes, 2.0) + std::min(boards, 2.0)) +
         (PushesEnough(c) ? 0.3 : 0.0);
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
        if (std::optional<Candidate> rated = Rate(shaken, plan.maxStates)) current = {std::move(shaken), std::move(*rated)};
      }
      current.rated.climb = number;
      sinceBest = 0;
    }
    LevelSpec varied = generator.Vary(current.board, plan.shape);
    if (!seen.insert(CanonicalForm(varied)).second) continue;
    std::optional<Candidate> rated = Rate(varied, plan.maxStates);
    if (!rated || Height(*rated, plan.aim) < Height(current.rated, plan.aim) * Slack) continue;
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

std::vector<ClimbResult> RunClimbs(const std::vector<std::optional<LevelSpec>>& starts, int firstClimb, const ClimbPlan& plan,
                                   std::uint64_t seed, std::ostream& progress) {
  std::vector<ClimbResult> results(starts.size());
  std::atomic<std::size_t> next{0};
  std::mutex printing;
  const auto work = [&]() {
    for (std::size_t c = next++; c < starts.size(); c = next++) {
      results[c] = RunClimb(starts[c], firstClimb + static_cast<int>(c), plan, seed);
      const std::lock_guard<std::mutex> lock(printing);
      progress << "climb " << firstClimb + static_cast<int>(c) << ": " << results[c].kept.size() << " boards kept";
      if (results[c].best) {
        progress << ", the highest " << results[c].best->rated.Swipes() << " swipes and " << results[c].best->rated.boards
                 << " boards";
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

// Round after round: the first from the starts given, each later one from the highest boards
// of the round before, each climbed on in several climbs of its own.
std::vector<Candidate> RunRounds(std::vector<std::optional<LevelSpec>> starts, int firstClimb, const ClimbPlan& plan,
                                 std::uint64_t seed, std::ostream& progress) {
  std::vector<Candidate> all;
  const std::size_t width = starts.size();
  for (int round = 0; round < std::max(plan.rounds, 1); ++round) {
    std::vector<ClimbResult> results = RunClimbs(starts, firstClimb + round * 1000, plan, seed + static_cast<std::uint64_t>(round), progress);
    std::vector<Standing> leaders;
    for (ClimbResult& r : results) {
      all.insert(all.end(), r.kept.begin(), r.kept.end());
      if (r.best) leaders.push_back(std::move(*r.best));
    }
    std::stable_sort(leaders.begin(), leaders.end(), [&](const Standing& a, const Standing& b) {
      return Height(a.rated, plan.aim) > Height(b.rated, plan.aim);
    });
    leaders.resize(std::min(leaders.size(), static_cast<std::size_t>(std::max(plan.leaders, 1))));
    if (leaders.empty()) break;
    starts.clear();
    for (std::size_t c = 0; c < width; ++c) starts.push_back(leaders[c % leaders.size()].board);
  }
  return all;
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
  const Solution solution = Summarise(graph);
  if (!solution.solvable || solution.swipes.size() > MaxSwipes) return std::nullopt;
  Candidate candidate;
  candidate.level = level;
  // Tiles no ball ever reaches take no part in any move, nor do balls on them alone: the board
  // plays the same without them.
  if (std::popcount(TilesRolled(graph)) != model->TileCount()) {
    std::optional<LevelSpec> trimmed = KeepTiles(level, TilesRolled(graph));
    if (!trimmed) return std::nullopt;
    candidate.level = std::move(*trimmed);
  }
  candidate.level.hints = solution.swipes;
  candidate.boards = solution.states;
  candidate.pushes = Pushes(*model, solution.swipes);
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
  static constexpr Group Groups[] = {{5, 6, 3, 1000, 24, 20000, 2, 4},
                                     {5, 7, 5, 4000, 24, 30000, 2, 4},
                                     {6, 9, 8, 10000, 24, 40000, 3, 4},
                                     {6, 9, 10, 30000, 32, 50000, 4, 4}};
  // The last level's floor is reached only by climbing on and on from the highest few.
  static constexpr Group Last{6, 9, 10, 100000, 32, 50000, 14, 2};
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
  plan.jobs = jobs;
  return plan;
}

std::vector<Candidate> Climb(const ClimbPlan& plan, std::uint64_t seed, std::ostream& progress) {
  return RunRounds(std::vector<std::optional<LevelSpec>>(static_cast<std::size_t>(plan.climbs)), 0, plan, seed, progress);
}

std::vector<Candidate> ClimbFrom(const std::vector<LevelSpec>& starts, int firstClimb, const ClimbPlan& plan,
                                 std::uint64_t seed, std::ostream& progress) {
  return RunRounds(std::vector<std::optional<LevelSpec>>(starts.begin(), starts.end()), firstClimb, plan, seed, progress);
}

}  // namespace pellora::levels
