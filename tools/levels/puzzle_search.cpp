#include "tools/levels/puzzle_search.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <unordered_set>

#include "tools/levels/curve.h"
#include "tools/levels/model/assessment.h"
#include "tools/levels/model/seeded_random.h"
#include "tools/levels/model/solve.h"

namespace pellora::levels {
namespace {

// Boards past this many are mazes, not the puzzles the rules ask for.
constexpr int MaxStates = 3000;
// Runs of the simulated player while climbing; the kept boards are measured in full.
constexpr int ClimbRuns = 40;
// What a step short of the rules costs: a climb may cross a board that breaks one for a
// gain in mistakes beyond it, and keeps only the boards that break none.
constexpr double FaultCost = 0.8;
// A climb walks on over boards a little lower than the one it stands on: the measure is noisy
// while climbing, and the plateaus are wide.
constexpr double Slack = 0.15;
constexpr int Patience = 3000;
constexpr int Kicks = 3;
constexpr int StartAttempts = 20000;
constexpr int StartBalls = 4;
constexpr int GrowAttempts = 400;
constexpr int GrowStarts = 200;

// Where no board about it makes the player err, a larger one is a better place to climb on from.
constexpr double BoardsWorth = 0.1;

double Score(const Rated& r) {
  return r.mistakes - FaultCost * r.faults + BoardsWorth * std::log(static_cast<double>(r.boards));
}

GeneratorShape ShapeFor(const SearchPlan& plan) {
  const GroupRules rules = RulesFor(plan.number);
  GeneratorShape shape;
  shape.columns = rules.columns;
  shape.rows = rules.rows;
  shape.balls = plan.balls;
  shape.holes = plan.balls;
  // Fewer joins make fewer tiles with two tracks, which the rules keep few.
  shape.joinChance = 0.45;
  return shape;
}

struct ClimbResult {
  std::vector<Puzzle> kept;
  double best = -1e300;
};

// A climb stands on the board as changed, stray tiles and all, which later changes may put to
// use; what it rates and keeps is the board without them.
struct Standing {
  LevelSpec board;
  Rated rated;
};

template <typename T>
bool Holds(const std::vector<T>& items, const T& item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// A free place of `places`, or nullopt.
std::optional<GridPoint> FreeOf(const std::vector<GridPoint>& places, const std::vector<GridPoint>& taken,
                                SeededRandom& random) {
  std::vector<GridPoint> free;
  for (const GridPoint& p : places) {
    if (!Holds(taken, p)) free.push_back(p);
  }
  if (free.empty()) return std::nullopt;
  return free[static_cast<std::size_t>(random.Below(static_cast<int>(free.size())))];
}

// A winnable random board with the plan's balls and holes. Random boards with many of them are
// seldom winnable, so it starts with a few and adds a ball and a hole at a time, each pair kept
// when the board stays winnable with every ball in play.
std::optional<Standing> GrownStart(const SearchPlan& plan, Generator& generator, SeededRandom& random) {
  GeneratorShape shape = ShapeFor(plan);
  SearchPlan growing = plan;
  growing.balls = std::min(plan.balls, StartBalls);
  shape.balls = shape.holes = growing.balls;
  std::optional<Standing> board;
  for (int attempt = 0; attempt < StartAttempts && !board; ++attempt) {
    LevelSpec start = generator.Next(shape);
    if (std::optional<Rated> rated = RatePuzzle(start, growing, 1)) board = Standing{start, *rated};
  }
  while (board && growing.balls < plan.balls) {
    ++growing.balls;
    std::optional<Standing> grown;
    for (int attempt = 0; attempt < GrowAttempts && !grown; ++attempt) {
      LevelSpec more = board->board;
      const std::optional<GridPoint> ball = FreeOf(RestingPoints(more), more.balls, random);
      const std::optional<GridPoint> hole = FreeOf(HoleSites(more), more.holes, random);
      if (!ball || !hole) break;
      more.balls.push_back(*ball);
      more.holes.push_back(*hole);
      if (std::optional<Rated> rated = RatePuzzle(more, growing, 1)) grown = Standing{more, *rated};
    }
    board = std::move(grown);
  }
  if (board) board->rated = *RatePuzzle(board->board, plan, ClimbRuns);
  return board;
}

// A board that will not grow is given up for another.
std::optional<Standing> StartOf(const SearchPlan& plan, Generator& generator, SeededRandom& random) {
  for (int attempt = 0; attempt < GrowStarts; ++attempt) {
    if (std::optional<Standing> board = GrownStart(plan, generator, random)) return board;
  }
  return std::nullopt;
}

ClimbResult RunClimb(const SearchPlan& plan, std::uint64_t seed, int climb) {
  Generator generator(seed * 1000003u + static_cast<std::uint64_t>(climb));
  SeededRandom random(seed * 7919u + static_cast<std::uint64_t>(climb));
  ClimbResult result;
  int starts = 0;
  std::optional<Standing> start = StartOf(plan, generator, random);
  if (!start) return result;
  const GeneratorShape shape = ShapeFor(plan);
  Standing current = std::move(*start);
  Standing best = current;
  result.best = Score(best.rated);
  std::unordered_set<std::string> seen{CanonicalForm(current.board)};
  std::unordered_set<std::string> kept;
  int sinceBest = 0;
  for (int step = 0; step < plan.steps; ++step) {
    if (++sinceBest > Patience) {
      // Stalled: every other time a fresh board, else the highest shaken by a few changes.
      std::optional<Standing> fresh = ++starts % 2 == 0 ? StartOf(plan, generator, random) : std::nullopt;
      if (fresh) {
        best = std::move(*fresh);
      } else {
        for (int kick = 0; kick < Kicks; ++kick) {
          LevelSpec shaken = generator.Vary(best.board, shape);
          if (std::optional<Rated> rated = RatePuzzle(shaken, plan, ClimbRuns)) best = {shaken, *rated};
        }
      }
      current = best;
      sinceBest = 0;
    }
    LevelSpec varied = generator.Vary(current.board, shape);
    if (!seen.insert(CanonicalForm(varied)).second) continue;
    std::optional<Rated> rated = RatePuzzle(varied, plan, ClimbRuns);
    if (!rated || Score(*rated) < Score(current.rated) - Slack) continue;
    current = {std::move(varied), std::move(*rated)};
    if (Score(current.rated) > Score(best.rated)) {
      best = current;
      sinceBest = 0;
      result.best = std::max(result.best, Score(best.rated));
    }
    if (current.rated.faults > 0 || !kept.insert(CanonicalForm(current.rated.level)).second) continue;
    std::string error;
    const AssessLimits full{MaxStates, false, false, true, false};
    if (const std::optional<Assessment> a = Assess(current.rated.level, error, full)) {
      result.kept.push_back({current.rated.level, a->mistakes.mean, climb});
    }
  }
  return result;
}

}  // namespace

std::optional<Rated> RatePuzzle(const LevelSpec& level, const SearchPlan& plan, int runs) {
  const int number = plan.number;
  const int balls = static_cast<int>(level.balls.size());
  if (balls != plan.balls || static_cast<int>(level.holes.size()) != plan.balls) return std::nullopt;
  std::string error;
  std::optional<BoardModel> model = BoardModel::Build(level, error);
  if (!model) return std::nullopt;
  ExploreLimits limits;
  limits.maxStates = MaxStates;
  limits.stopAtEndless = true;
  StateGraph graph = Explore(*model, limits);
  if (!graph.complete || ShortestWin(graph).empty()) return std::nullopt;
  Rated rated;
  rated.level = level;
  // Tiles no ball ever reaches take no part in any move: the board plays the same without them.
  if (std::popcount(TilesRolled(graph)) != model->TileCount()) {
    std::optional<LevelSpec> trimmed = KeepTiles(level, TilesRolled(graph));
    if (!trimmed) return std::nullopt;
    rated.level = std::move(*trimmed);
  }
  if (rated.level.balls.size() != level.balls.size() || rated.level.holes.size() != level.holes.size()) {
    return std::nullopt;
  }
  rated.level.hints = ShortestWin(graph);
  AssessLimits assess{MaxStates, false, false, false, true};
  std::optional<Assessment> a = Assess(rated.level, error, assess);
  if (!a || !a->solution.solvable || !a->solution.complete) return std::nullopt;
  const CurveLevel c{number, rated.level, *a};
  rated.faults = Shortfall(c) + static_cast<int>(LevelFaults(c).size());
  rated.boards = a->solution.states;
  ExploreLimits again;
  again.maxStates = MaxStates;
  rated.mistakes = MeasureMistakes(Explore(*BoardModel::Build(rated.level, error), again), {runs, 1}).mean;
  return rated;
}

std::vector<Puzzle> SearchPuzzles(const SearchPlan& plan, std::uint64_t seed, std::ostream& progress) {
  std::vector<ClimbResult> results(static_cast<std::size_t>(plan.climbs));
  std::atomic<int> next{0};
  std::mutex printing;
  const auto work = [&]() {
    for (int c = next++; c < plan.climbs; c = next++) {
      results[static_cast<std::size_t>(c)] = RunClimb(plan, seed, c);
      const std::lock_guard<std::mutex> lock(printing);
      progress << "level " << plan.number << " climb " << c << ": " << results[static_cast<std::size_t>(c)].kept.size()
               << " boards kept, best score " << results[static_cast<std::size_t>(c)].best << std::endl;
    }
  };
  std::vector<std::thread> workers;
  for (int j = 1; j < std::max(plan.jobs, 1); ++j) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  std::vector<Puzzle> found;
  std::unordered_set<std::string> forms;
  for (ClimbResult& r : results) {
    for (Puzzle& p : r.kept) {
      if (forms.insert(CanonicalForm(p.level)).second) found.push_back(std::move(p));
    }
  }
  return found;
}

}  // namespace pellora::levels
