#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "level/game_manager.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "progress/player_data.h"
#include "scenes/game_boot.h"
#include "tests/level/player_swipe.h"

namespace pellora::testing {

// The real game scene and board templates, with level templates of the test's own making in a
// temporary resource root.
class GameSceneFixture : public ::testing::Test {
 protected:
  GameSceneFixture() {
    std::random_device seed;
    root_ = std::filesystem::temp_directory_path() / ("pellora-levels-" + std::to_string(seed()));
    std::filesystem::create_directories(root_ / "Levels");
    for (const char* folder : {"Scenes", "Board", "Materials", "PlayerModels", "SkinTextures"}) {
      std::filesystem::copy(std::filesystem::path(PELLORA_RESOURCE_DIR) / folder, root_ / folder,
                            std::filesystem::copy_options::recursive);
    }
  }
  ~GameSceneFixture() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }

  // The game's own level template of that number.
  void UseShippedLevel(int number) const {
    const std::string name = "Level_" + std::to_string(number) + ".json";
    std::filesystem::copy_file(std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels" / name, root_ / "Levels" / name,
                               std::filesystem::copy_options::overwrite_existing);
  }

  // A swipe as the player makes it, one frame each for press and release.
  void Swipe(Vector3 from, Vector3 to) { PlayerSwipe(*engine_, from, to, 1.0f / 60.0f); }

  void WriteLevel(int number, const std::string& json) const {
    std::ofstream(root_ / "Levels" / ("Level_" + std::to_string(number) + ".json")) << json;
  }

  // Starts the game scene with `CurLevel` as given; runs `frames` frames.
  void Boot(int curLevel = 1, int frames = 1) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(root_);
    engine_->GetRandom().Seed(7);
    BootGame(*engine_, GameBoot::GameScene(curLevel));
    RunFrames(frames);
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(1.0f / 60.0f);
  }

  Engine& engine() { return *engine_; }
  AdNetwork& Ads() { return *engine_->FindService<AdNetwork>(); }
  LevelManager& levels() { return *GameManager::Instance()->levelManager; }

  // A level of one straight tile per entry of `tiles`, a player ball on the first tile's end,
  // and `extra` appended to its children.
  static std::string LevelWithTiles(const std::string& tiles, const std::string& extra = "",
                                    const std::string& hintDir = "[]") {
    return R"({"name": "L", "components": [{"type": "Level", "hintDir": )" + hintDir + R"(}], "children": [)" + tiles +
           extra + "]}";
  }

 private:
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace pellora::testing
