#pragma once

#include <functional>
#include <optional>

#include "scenes/game_scenes.h"
#include "scenes/game_services.h"

namespace pellora {

class Engine;

// How an app, a test or a tool starts the game; the defaults are a player's.
struct GameBoot {
  // Without settings no SDK stand-in is installed, as on a device without them.
  std::optional<GameServiceSettings> services = GameServiceSettings{};
  SplashKind splash = SplashKind::Interstitial;
  int firstScene = SceneIndex::First;
  // Runs once the game is built and before the first scene loads: what must exist when the
  // scene starts (a host, the settings store, a scene of its own in place of one of the list).
  std::function<void(Engine&)> beforeFirstScene;
  // The level the game scene opens on, stored before the first scene loads.
  std::optional<int> curLevel;

  // Straight into the game scene, as tests, tools and benchmarks start, on the stored level or
  // on the one given.
  static GameBoot GameScene(std::optional<int> level = std::nullopt) {
    GameBoot boot;
    boot.firstScene = SceneIndex::Game;
    boot.curLevel = level;
    return boot;
  }
};

// Builds the game on an engine, in the one order every start uses: the game's services, the SDK stand-ins, the
// component types templates may name, the scene list, then the first scene.
void BootGame(Engine& engine, GameBoot boot = {});

}  // namespace pellora
