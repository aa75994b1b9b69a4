#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/bench_game.h"
#include "board/ball.h"
#include "platform/physics/physics_world.h"

namespace pellora::bench {
namespace {

// One physics step of a 10 x 10 board with its holes and balls at rest.
void BM_PhysicsStep10x10(benchmark::State& state) {
  BenchGame game(BenchGame::Board(10, 10, static_cast<int>(state.range(0))));
  Engine& engine = game.engine();
  for (auto _ : state) engine.Physics().Step(engine, engine.Time().FixedDeltaTime());
}
BENCHMARK(BM_PhysicsStep10x10)->Arg(2)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// A whole move as the headless game plays it: the player ball rolls up a column of ten tiles,
// pushing a ball ahead of it, frame by frame until every ball rests.
void BM_HeadlessMove(benchmark::State& state) {
  std::string children;
  for (int z = 0; z < 10; ++z)
    children += R"({"template": "Board/Tile_Straight", "position": [0, 0, )" + std::to_string(z) + "]},";
  children += R"({"template": "Board/PlayerBall", "position": [0, 0, -0.5]},)";
  children += R"({"template": "Board/Ball", "position": [0, 0, 3.5]},)";
  // Off the column, so the move never reaches it: a level must have a hole to be played.
  children += R"({"template": "Board/Tile_Straight", "position": [3, 0, 0]},)";
  children += R"({"template": "Board/Hole", "position": [3, 0, 0]})";
  BenchGame game(R"({"components": [{"type": "Level"}], "children": [)" + children + "]}");
  LevelManager& levels = game.levels();
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    levels.RestartLevel();
    game.engine().RunFrame(1.0f / 60.0f);
    state.ResumeTiming();
    Ball& player = *levels.Session().Balls().front();
    player.TryFindPath(Direction::Up);
    player.SetToMove();
    int frames = 0;
    do {
      game.engine().RunFrame(1.0f / 60.0f);
      ++frames;
    } while (!levels.Session().AtRest());
    simulated += frames / 60.0;
  }
  state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora::bench
