#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "level/game_manager.h"
#include "platform/scene/engine.h"
#include "progress/player_data.h"
#include "platform/resources/component_registry.h"
#include "scenes/component_types.h"
#include "scenes/game_scenes.h"

namespace pellora {
namespace {

// The game's own scene and board templates, plus one 8 x 10 level of crossing tracks with a
// ball and a hole on every other tile, written to a scratch resource root.
class BenchGame {
 public:
  BenchGame() {
    root_ = std::filesystem::temp_directory_path() / "pellora-bench";
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "Levels");
    for (const char* folder : {"Scenes", "Board"}) {
      std::filesystem::copy(std::filesystem::path(PELLORA_RESOURCE_DIR) / folder, root_ / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::string children;
    for (int x = 0; x < 8; ++x) {
      for (int z = 0; z < 10; ++z) {
        const std::string at = std::to_string(x) + ", 0, " + std::to_string(z);
        children += R"({"template": "Board/Tile_Cross", "position": [)" + at + "]},";
        if ((x + z) % 2 == 0) children += R"({"template": "Board/Hole", "position": [)" + at + "]},";
        if ((x + z) % 4 == 1) {
          children += R"({"template": "Board/Ball", "position": [)" + std::to_string(x) + ", 0, " +
                      std::to_string(z) + ".5]},";
        }
      }
    }
    children += R"({"template": "Board/PlayerBall", "position": [0, 0, -0.5]})";
    std::ofstream(root_ / "Levels" / "Level_1.json")
        << R"({"components": [{"type": "Level"}], "children": [)" << children << "]}";

    engine_ = std::make_unique<Engine>(root_);
    RegisterGameComponents(engine_->GetResources().Registry());
    RegisterGameScenes(engine_->Scenes());
    engine_->Scenes().LoadSceneNow(SceneIndex::Game);
    engine_->RunFrame(1.0f / 60.0f);
  }
  ~BenchGame() {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }

  Engine& engine() { return *engine_; }

 private:
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
};

// Replacing the level: template (cached after the first load), instantiation, ball set-up,
// tile points and framing, then the end-of-frame removal of the old level.
void BM_LoadAndFrameLevel8x10(benchmark::State& state) {
  BenchGame game;
  LevelManager& levels = *GameManager::Instance()->levelManager;
  for (auto _ : state) {
    levels.RestartLevel();
    game.engine().Scenes().EndOfFrame();
  }
}
BENCHMARK(BM_LoadAndFrameLevel8x10)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state) game.engine().RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pellora
