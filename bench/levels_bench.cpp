#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/engine_check.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/model/solve.h"

namespace pellora::bench {
namespace {

const std::filesystem::path Levels = std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels";

std::optional<levels::LevelSpec> Shipped(int number) {
  std::string error;
  return levels::ReadLevel(Levels / ("Level_" + std::to_string(number) + ".json"), error);
}

std::vector<levels::BoardModel> AllFifty(benchmark::State& state) {
  std::vector<levels::BoardModel> models;
  for (int number = 1; number <= 50; ++number) {
    std::string error;
    const std::optional<levels::LevelSpec> level = Shipped(number);
    std::optional<levels::BoardModel> model = level ? levels::BoardModel::Build(*level, error) : std::nullopt;
    if (!model) {
      state.SkipWithError(("Level_" + std::to_string(number) + " cannot be read or modelled").c_str());
      return {};
    }
    models.push_back(std::move(*model));
  }
  return models;
}

// The whole search of the level with the most boards, over and over: how many boards the model
// searches a second, each with its four swipes.
void BM_ModelBoardsPerSecond(benchmark::State& state) {
  const std::vector<levels::BoardModel> models = AllFifty(state);
  if (models.empty()) return;
  std::size_t largest = 0;
  int most = 0;
  for (std::size_t i = 0; i < models.size(); ++i) {
    const int boards = levels::Solve(models[i]).states;
    if (boards > most) {
      most = boards;
      largest = i;
    }
  }
  std::int64_t boards = 0;
  for (auto _ : state) {
    const levels::Solution solution = levels::Solve(models[largest]);
    benchmark::DoNotOptimize(solution.states);
    boards += solution.states;
  }
  state.counters["level"] = static_cast<double>(largest + 1);
  state.counters["boards"] = most;
  state.counters["boards_per_s"] = benchmark::Counter(static_cast<double>(boards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ModelBoardsPerSecond)->Unit(benchmark::kMillisecond);

// Every shipped level solved with the model, one after another, as `pellora-levels table` does.
void BM_ModelSolveAllFiftyLevels(benchmark::State& state) {
  const std::vector<levels::BoardModel> models = AllFifty(state);
  if (models.empty()) return;
  int boards = 0;
  for (auto _ : state) {
    boards = 0;
    for (const levels::BoardModel& model : models) {
      const levels::Solution solution = levels::Solve(model);
      if (!solution.solvable) state.SkipWithError("a level cannot be won");
      boards += solution.states;
    }
  }
  state.counters["boards"] = boards;
}
BENCHMARK(BM_ModelSolveAllFiftyLevels)->Unit(benchmark::kMillisecond);

// The engine's side of the check CI runs: every swipe from every board of the last level played
// in the game's own code. Its swipes a second set how deep CI can afford to check.
void BM_EngineCheckOfTheLastLevel(benchmark::State& state) {
  const std::optional<levels::LevelSpec> level = Shipped(50);
  std::string error;
  const std::optional<levels::BoardModel> model = level ? levels::BoardModel::Build(*level, error) : std::nullopt;
  if (!model) {
    state.SkipWithError("Level_50 cannot be read or modelled");
    return;
  }
  std::int64_t swipes = 0;
  for (auto _ : state) {
    levels::LevelRig rig(PELLORA_RESOURCE_DIR);
    if (!rig.Load(50, error)) state.SkipWithError(error.c_str());
    const levels::EngineCheck check = levels::CheckAgainstEngine(rig, *model, 1 << 20);
    if (check.disagreementCount > 0) state.SkipWithError("the model and the engine disagree");
    swipes += check.moves;
  }
  state.counters["swipes_per_s"] = benchmark::Counter(static_cast<double>(swipes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EngineCheckOfTheLastLevel)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace pellora::bench
