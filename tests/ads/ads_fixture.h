#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/ad_element.h"
#include "ads/sdk_net_ad.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/sdk/ad_network.h"
#include "scenes/game_boot.h"

namespace pellora::testing {

// An engine on the shipped first scene, with a stand-in ad network whose timing the test
// decides and a marker in place of the game scene, so that only the ads run.
class AdsFixture : public ::testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.0f / 60.0f;
  static constexpr const char* GameMarker = "GameSceneMarker";

  // Every placement fills `fillDelay` seconds after an attempt starts, always or never.
  static AdNetworkSettings Network(double fillDelay, float fillRate = 1.0f) {
    AdNetworkSettings settings;
    settings.initDelay = 0.0;
    settings.fillDelayMin = settings.fillDelayMax = fillDelay;
    settings.fillRate = fillRate;
    return settings;
  }

  // Without settings the app installs no SDK at all.
  void Boot(std::optional<AdNetworkSettings> settings, SplashKind splash = SplashKind::Interstitial,
            int scene = SceneIndex::First) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(PELLORA_RESOURCE_DIR);
    GameBoot boot;
    boot.services.reset();
    if (settings) boot.services = GameServiceSettings{std::move(*settings), {}};
    boot.splash = splash;
    boot.firstScene = scene;
    // The game scene is a marker only: these tests watch the hand-over, not the game.
    boot.beforeFirstScene = [](Engine& engine) {
      engine.Scenes().Register(SceneIndex::Game, [](Scene& s) { s.CreateObject(GameMarker); });
    };
    BootGame(*engine_, std::move(boot));
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(FrameSeconds);
  }
  // Runs until the game clock reaches `time`.
  void RunUntil(double time) {
    while (engine_->Time().FrameTime() + 1e-6 < time) engine_->RunFrame(FrameSeconds);
  }
  // Runs frames until `done` holds; returns the game time then, or -1 after `limit` seconds.
  double TimeWhen(const std::function<bool()>& done, double limit = 30.0) {
    while (!done()) {
      if (engine_->Time().FrameTime() > limit) return -1.0;
      engine_->RunFrame(FrameSeconds);
    }
    return engine_->Time().FrameTime();
  }

  Engine& engine() { return *engine_; }
  AdNetwork& Ads() { return *engine_->FindService<AdNetwork>(); }
  AdElement& Ad(const char* id) { return *SdkNetAd::GetAd(id); }
  bool Found(const char* name) const { return engine_->Find(name) != nullptr; }
  bool Logged(const std::string& line) const {
    const auto& lines = engine_->GetLog().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

 private:
  std::unique_ptr<Engine> engine_;
};

}  // namespace pellora::testing
