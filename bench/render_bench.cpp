// What one drawn frame costs our own code: a 7 x 9 level in the game scene, with all its panels
// built, in a 540 x 960 window under Mesa's software renderer. It needs a display; without one
// each benchmark reports the error and is skipped. Run it under Xvfb:
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' <build>/bench/pellora_bench --benchmark_filter=Render
//
// Where the time goes. Our GL calls only queue work: llvmpipe rasterises on its own threads.
// The benchmarks count this thread's CPU time (Google Benchmark's CPU column), and the frame is
// finished with glFinish outside the timed part, so neither the rasteriser threads nor the wait
// for them is counted. What llvmpipe does inside a draw call on this thread still is: it runs
// the vertex stage and bins every triangle there, work a GPU would take off the CPU. So:
//   BM_RenderFrame7x9                 everything on this thread, the driver's geometry included;
//   BM_RenderFrame7x9Bursting         the same in the level, with a win's confetti and sparks flying;
//   BM_RenderFrame7x9Rolling          the same in the level, every ball turning a little each frame
//                                     as a rolling one does;
//   BM_RenderFrame7x9GeometryStubbed  the same frame, every GL call the same, but each mesh one
//                                     triangle: our side and the driver's per-call cost;
//   BM_RenderDrawListsOnly7x9         the draw lists alone, with no GL call.
// everyPanel: 0 the level alone; 1 every panel at once, where the level list, which covers the
// screen, hides the board, so neither it nor what lies beneath is drawn; 3 every panel that lets
// the board show, over it: the worst frame that draws the board.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_game.h"
#include "board/ball.h"
#include "feedback/effect_manager.h"
#include "level/game_manager.h"
#include "platform/core/quaternion.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/render/frame_view.h"
#include "platform/render/gl/gl_api.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_batches.h"
#include "platform/render/ui_view.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "progress/player_data.h"
#include "scenes/game_boot.h"
#include "tests/platform/prefs/temp_folder.h"
#include "ui/ui_manager.h"

namespace pellora::bench {
namespace {

// Every panel at once hides the board under the two that cover the screen (the skins, the
// level list); the worst frame that still shows the board has every other panel over it.
// Bursting: in the level, with a win's confetti and two drops' sparks in flight.
enum class Shown { InLevel = 0, EveryPanel = 1, Bursting = 2, EveryPanelOverTheBoard = 3 };

bool CoversTheScreen(const GameObject& panel) {
  return panel.Name() == "SkinPanel" || panel.Name() == "LevelSelectPanel";
}
enum class Geometry { Real, Stubbed };

// The game scene in a window, on every baked resource and a 7 x 9 board of crossings with 32
// holes and 8 balls as level 1.
class WindowGame {
 public:
  WindowGame(Shown shown, Geometry geometry) : scratch_("pellora-render-bench"), root_(scratch_.Path()) {
    std::filesystem::copy(PELLORA_RESOURCE_DIR, root_, std::filesystem::copy_options::recursive);
    std::ofstream(root_ / "Levels" / "Level_1.json") << BenchGame::Board(7, 9, 8);

    engine_ = std::make_unique<Engine>(root_);
    try {
      window_.emplace(*engine_, DesktopHost::Options{});
    } catch (const DisplayError& error) {
      error_ = error.what();
      return;
    }
    BootGame(*engine_, GameBoot::GameScene(1));
    engine_->RunFrame(1.0f / 60.0f);
    if (shown == Shown::EveryPanel || shown == Shown::EveryPanelOverTheBoard) {
      for (const auto& panel : GameManager::Instance()->uiManager->gameObject().Children()) {
        panel->SetActive(shown == Shown::EveryPanel || !CoversTheScreen(*panel));
      }
    }
    if (geometry == Geometry::Stubbed) {
      auto speck = std::make_shared<Mesh>();
      speck->vertices = {{0.0f, 0.0f, 0.0f}, {0.01f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.01f}};
      speck->triangles = {0, 1, 2};
      for (MeshFilter* filter : engine_->FindObjectsOfType<MeshFilter>()) {
        if (filter->mesh) filter->mesh = speck;
      }
    }
    // Meshes, textures and the font are uploaded in the first frames, not the measured ones.
    for (int frame = 0; frame < 30; ++frame) engine_->RunFrame(1.0f / 60.0f);
    if (shown == Shown::Bursting) {
      EffectManager::PlayWinBurst();
      for (const Vector3& hole : {Vector3{-2, 0, -3}, Vector3{2, 0, 3}}) EffectManager::PlayDropSparks(hole);
      // Spread out, as a player sees them.
      for (int frame = 0; frame < 10; ++frame) engine_->RunFrame(1.0f / 60.0f);
    }
    glFinish();
  }
  ~WindowGame() {
    window_.reset();
    engine_.reset();
  }
  WindowGame(const WindowGame&) = delete;
  WindowGame& operator=(const WindowGame&) = delete;

  // Empty when the window opened.
  const std::string& Error() const { return error_; }
  Engine& engine() { return *engine_; }

 private:
  // Declared first, so that the engine is gone before its files.
  testing::TempFolder scratch_;
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
  std::optional<DesktopHost> window_;
  std::string error_;
};

enum class Motion { Still, Rolling };

void RenderFrames(benchmark::State& state, Geometry geometry, Motion motion = Motion::Still) {
  WindowGame game(static_cast<Shown>(state.range(0)), geometry);
  if (!game.Error().empty()) {
    state.SkipWithError(("no window: " + game.Error()).c_str());
    return;
  }
  Engine& engine = game.engine();
  const std::vector<Ball*> balls = engine.FindObjectsOfType<Ball>();
  const Quaternion turn = Quaternion::AngleAxis(2.0f, {1, 0, 0});
  for (auto _ : state) {
    engine.GetRenderer().Render(engine);
    state.PauseTiming();
    glFinish();
    if (motion == Motion::Rolling) {
      for (Ball* ball : balls) {
        Transform& place = ball->gameObject().transform();
        place.SetLocalRotation(turn * place.LocalRotation());
      }
    }
    state.ResumeTiming();
  }
}

void BM_RenderFrame7x9(benchmark::State& state) { RenderFrames(state, Geometry::Real); }
BENCHMARK(BM_RenderFrame7x9)->ArgName("everyPanel")->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_RenderFrame7x9Bursting(benchmark::State& state) { RenderFrames(state, Geometry::Real); }
BENCHMARK(BM_RenderFrame7x9Bursting)
    ->ArgName("shown")
    ->Arg(static_cast<int>(Shown::Bursting))
    ->Unit(benchmark::kMillisecond);

void BM_RenderFrame7x9Rolling(benchmark::State& state) { RenderFrames(state, Geometry::Real, Motion::Rolling); }
BENCHMARK(BM_RenderFrame7x9Rolling)->ArgName("everyPanel")->Arg(0)->Unit(benchmark::kMillisecond);

void BM_RenderFrame7x9GeometryStubbed(benchmark::State& state) { RenderFrames(state, Geometry::Stubbed); }
BENCHMARK(BM_RenderFrame7x9GeometryStubbed)
    ->ArgName("everyPanel")
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

void BM_RenderDrawListsOnly7x9(benchmark::State& state) {
  WindowGame game(static_cast<Shown>(state.range(0)), Geometry::Real);
  if (!game.Error().empty()) {
    state.SkipWithError(("no window: " + game.Error()).c_str());
    return;
  }
  Engine& engine = game.engine();
  UiView ui;
  for (auto _ : state) {
    FrameView frame = BuildFrameView(engine);
    std::vector<UiQuad> quads = ui.Build(engine);
    benchmark::DoNotOptimize(frame);
    benchmark::DoNotOptimize(quads);
  }
  // What the frame asks of the GL side.
  const FrameView frame = BuildFrameView(engine);
  double triangles = 0.0;
  for (const auto* items : {&frame.opaque, &frame.transparent}) {
    for (const DrawItem& item : *items) triangles += static_cast<double>(item.mesh->triangles.size() / 3);
  }
  state.counters["meshes"] = static_cast<double>(frame.opaque.size() + frame.transparent.size());
  state.counters["triangles"] = triangles;
  const std::vector<UiQuad> quads = ui.Build(engine);
  state.counters["uiQuads"] = static_cast<double>(quads.size());
  state.counters["uiDraws"] = static_cast<double>(PlanUiBatches(quads).size());
}
BENCHMARK(BM_RenderDrawListsOnly7x9)->ArgName("everyPanel")->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::bench
