#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/levels/level_report.h"

namespace pellora::bench {
namespace {

// The whole search of every shipped level, each in a rig of its own, one after another.
void BM_SolveAllFiftyLevels(benchmark::State& state) {
  double slowestSeconds = 0.0;
  int slowest = 0;
  int states = 0;
  for (auto _ : state) {
    states = 0;
    for (int number = 1; number <= 50; ++number) {
      const auto started = std::chrono::steady_clock::now();
      const levels::LevelReport report = levels::SolveLevel(PELLORA_RESOURCE_DIR, number);
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      if (!report.loaded || !report.solution.solvable) state.SkipWithError("a level cannot be loaded or won");
      states += report.solution.states;
      if (seconds > slowestSeconds) {
        slowestSeconds = seconds;
        slowest = number;
      }
    }
  }
  state.counters["slowest_level"] = slowest;
  state.counters["slowest_level_s"] = slowestSeconds;
  state.counters["states"] = states;
}
BENCHMARK(BM_SolveAllFiftyLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace pellora::bench
