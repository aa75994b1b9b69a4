#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "platform/scene/scene_manager.h"

namespace pellora::bench {
namespace {

// Replacing the level: instantiation of the cached template, ball set-up, tile points and
// framing, then the end-of-frame removal of the old level.
void BM_LoadAndFrameLevel8x10(benchmark::State& state) {
  BenchGame game(BenchGame::Board(8, 10, 20));
  for (auto _ : state) {
    game.levels().RestartLevel();
    game.engine().Scenes().EndOfFrame();
  }
}
BENCHMARK(BM_LoadAndFrameLevel8x10)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  BenchGame game(BenchGame::Board(8, 10, 20));
  for (auto _ : state) game.engine().RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora::bench
