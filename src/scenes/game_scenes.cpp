#include "scenes/game_scenes.h"

#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"

namespace pellora {
namespace {
constexpr const char* GameSceneTemplate = "Scenes/GameScene";
}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
  scenes.Register(SceneIndex::Game, [](Scene& scene) {
    Resources& resources = scene.GetEngine().GetResources();
    resources.Instantiate(*resources.LoadTemplate(GameSceneTemplate), scene);
  });
}

}  // namespace pellora
