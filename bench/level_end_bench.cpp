#include <benchmark/benchmark.h>

#include <string>

#include "board/ball.h"
#include "board/const.h"
#include "level/game_manager.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "tools/levels/level_rig.h"

namespace pellora::bench {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int LastLevel = 50;

// The shipped level at its start, in the game scene of a headless engine.
class ShippedLevel {
 public:
  explicit ShippedLevel(int number) : rig_(PELLORA_RESOURCE_DIR) {
    std::string error;
    if (!rig_.Load(number, error)) throw std::runtime_error(error);
    Frame();
  }

  Engine& engine() { return rig_.GetEngine(); }
  LevelManager& levels() { return rig_.Levels(); }
  void Frame() { engine().RunFrame(FrameSeconds); }

  // A swipe as the player makes it, then frames until no ball rolls; the frames it took.
  int Swipe(Direction direction) {
    const Screen& screen = engine().GetScreen();
    const Vector3 centre{static_cast<float>(screen.width) * 0.5f, static_cast<float>(screen.height) * 0.5f, 0.0f};
    GameManager::Instance()->CheckTap(true);
    engine().GetInput().QueuePointerDown(centre);
    Frame();
    engine().GetInput().QueuePointerUp(centre + Const::DirectionVector(direction) * 200.0f);
    int frames = 1;
    do {
      Frame();
      ++frames;
    } while (!levels().Session().AtRest());
    return frames;
  }

  // Plays the level's hints; the frames they took.
  int PlayHints() {
    int frames = 0;
    for (const Direction direction : levels().curLevel->hintDir) frames += Swipe(direction);
    return frames;
  }

 private:
  levels::LevelRig rig_;
};

// A frame of the last level with nothing moving: at its start, and once it is won with its
// balls settled in the holes and the success panel open.
void BM_IdleFrameLastLevel(benchmark::State& state) {
  ShippedLevel level(LastLevel);
  const bool won = state.range(0) == 1;
  if (won) {
    level.PlayHints();
    for (int i = 0; i < 600; ++i) level.Frame();
  }
  for (auto _ : state) level.Frame();
}
BENCHMARK(BM_IdleFrameLastLevel)->ArgName("won")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The last level's hints, each swipe played to rest, from its start to the win.
void BM_HeadlessSwipesLastLevel(benchmark::State& state) {
  ShippedLevel level(LastLevel);
  double simulated = 0.0;
  int swipes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    level.levels().RestartLevel();
    level.Frame();
    state.ResumeTiming();
    simulated += level.PlayHints() * static_cast<double>(FrameSeconds);
    swipes += static_cast<int>(level.levels().curLevel->hintDir.size());
  }
  state.counters["simulated_s_per_swipe"] = benchmark::Counter(simulated / std::max(1, swipes));
  state.counters["x_real_time"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessSwipesLastLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::bench
