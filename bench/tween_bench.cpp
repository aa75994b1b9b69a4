#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"

namespace pellora::bench {
namespace {

// A thousand endless moves and value tweens, as many coin flights and counts as a screen could
// hold, advanced by one frame.
void BM_ThousandTweensOneFrame(benchmark::State& state) {
  TweenManager tweens;
  std::vector<std::unique_ptr<GameObject>> targets;
  float value = 0.0f;
  for (int i = 0; i < 1000; ++i) {
    targets.push_back(std::make_unique<GameObject>("Coin"));
    Ref<Transform> target = &targets.back()->transform();
    if (i % 2 == 0) {
      tweens.Move(target, {313, 964, 0}, 1.0f).SetLoops(-1);
    } else {
      tweens
          .To<float>(
              target, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
          .SetLoops(-1);
    }
  }
  tweens.Update(1.0f / 60.0f);  // every tween reads its start values
  for (auto _ : state) tweens.Update(1.0f / 60.0f);
  benchmark::DoNotOptimize(value);
}
BENCHMARK(BM_ThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora::bench
