#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "level/game_manager.h"
#include "platform/input/input.h"
#include "platform/prefs/settings_file.h"
#include "platform/prefs/settings_store.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"
#include "scenes/game_boot.h"
#include "tests/level/player_swipe.h"
#include "tests/platform/prefs/temp_folder.h"
#include "ui/game_ui.h"
#include "ui/ui_manager.h"

namespace pellora::testing {

// The real game scene with every baked resource, copied so that a test may add levels.
class UiSceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  UiSceneFixture() {
    std::filesystem::copy(PELLORA_RESOURCE_DIR, folder_.Path(), std::filesystem::copy_options::recursive);
  }

  void WriteLevel(int number, const std::string& json) const {
    std::ofstream(folder_.Path() / "Levels" / ("Level_" + std::to_string(number) + ".json")) << json;
  }

  // Boots from then on keep their settings in a file there, as the game does, so a later boot
  // is the next run of the same player.
  void KeepSettingsIn(std::filesystem::path dataFolder) { dataFolder_ = std::move(dataFolder); }

  void Boot(int curLevel = 1, int width = 1080, int height = 1920, SafeInsets insets = {}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(folder_.Path());
    engine_->GetScreen() = {width, height, insets};
    GameBoot boot = GameBoot::GameScene(curLevel);
    if (!dataFolder_.empty()) {
      boot.beforeFirstScene = [this](Engine& engine) {
        engine.SetPrefs(std::make_unique<SettingsStore>(std::make_unique<SettingsFile>(dataFolder_), engine.GetLog()));
      };
    }
    BootGame(*engine_, std::move(boot));
    RunFrames(1);
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(kFrame);
  }
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

  // A swipe as the player makes it, one frame each for press and release.
  void Swipe(Vector3 from, Vector3 to) { PlayerSwipe(*engine_, from, to, kFrame); }

  Engine& engine() { return *engine_; }
  AdNetwork& Ads() { return *engine_->FindService<AdNetwork>(); }
  GameManager& game() { return *GameManager::Instance(); }
  LevelManager& levels() { return *game().levelManager; }
  UIManager& ui() { return *GameUi(); }

 private:
  TempFolder folder_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace pellora::testing
