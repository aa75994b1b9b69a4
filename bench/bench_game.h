#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "level/game_manager.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "scenes/game_boot.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora::bench {

// The game scene with the game's own board templates and one level of the benchmark's making,
// in a scratch resource root of its own.
class BenchGame {
 public:
  explicit BenchGame(const std::string& levelJson) : scratch_("pellora-bench"), root_(scratch_.Path()) {
    std::filesystem::create_directories(root_ / "Levels");
    for (const char* folder : {"Scenes", "Board", "Materials", "PlayerModels", "SkinTextures"}) {
      std::filesystem::copy(std::filesystem::path(PELLORA_RESOURCE_DIR) / folder, root_ / folder,
                            std::filesystem::copy_options::recursive);
    }
    std::ofstream(root_ / "Levels" / "Level_1.json") << levelJson;

    engine_ = std::make_unique<Engine>(root_);
    BootGame(*engine_, GameBoot::GameScene());
    engine_->RunFrame(1.0f / 60.0f);
  }

  Engine& engine() { return *engine_; }
  LevelManager& levels() { return *GameManager::Instance()->levelManager; }

  // A board of crossing tracks, `columns` x `rows`, with a hole on every other tile and a
  // ball on the lower edge of the first `balls` tiles that have none; the first is the player's.
  static std::string Board(int columns, int rows, int balls) {
    std::string children;
    int placed = 0;
    for (int x = 0; x < columns; ++x) {
      for (int z = 0; z < rows; ++z) {
        const std::string at = std::to_string(x) + ", 0, " + std::to_string(z);
        children += R"({"template": "Board/Tile_Cross", "position": [)" + at + "]},";
        if ((x + z) % 2 == 0) {
          children += R"({"template": "Board/Hole", "position": [)" + at + "]},";
        } else if (placed < balls) {
          const char* kind = placed == 0 ? "Board/PlayerBall" : "Board/Ball";
          children += std::string(R"({"template": ")") + kind + R"(", "position": [)" + std::to_string(x) + ", 0, " +
                      std::to_string(z) + ".5]},";
          ++placed;
        }
      }
    }
    children.pop_back();
    return R"({"components": [{"type": "Level"}], "children": [)" + children + "]}";
  }

 private:
  // Declared first, so that the engine is gone before its files.
  testing::TempFolder scratch_;
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace pellora::bench
