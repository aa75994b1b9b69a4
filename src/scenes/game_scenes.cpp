#include "scenes/game_scenes.h"

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_manager.h"

namespace pellora {
namespace {
constexpr const char* GameSceneTemplate = "Scenes/GameScene";
// Its own root, so that it can be kept across scene loads.
constexpr const char* SdkNetTemplate = "Scenes/SdkNet";
constexpr const char* InterstitialSplashTemplate = "Scenes/InterstitialSplash";
constexpr const char* NativeSplashTemplate = "Scenes/NativeSplash";
constexpr const char* AdTestTemplate = "Scenes/AdTest";
constexpr const char* MediationTestTemplate = "Scenes/MediationTest";

SceneManager::Builder FromTemplates(std::initializer_list<const char*> paths) {
  return [templates = std::vector<const char*>(paths)](Scene& scene) {
    Resources& resources = scene.GetEngine().GetResources();
    // All are read before any is built, so a broken one leaves the scene empty, not half made.
    std::vector<std::shared_ptr<const Template>> loaded;
    for (const char* path : templates) loaded.push_back(resources.LoadTemplate(path));
    for (const auto& tmpl : loaded) resources.Instantiate(*tmpl, scene);
  };
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes, SplashKind splash) {
  scenes.Register(SceneIndex::First,
                  FromTemplates({SdkNetTemplate,
                                 splash == SplashKind::Native ? NativeSplashTemplate : InterstitialSplashTemplate}));
  scenes.Register(SceneIndex::Game, FromTemplates({GameSceneTemplate}));
  scenes.Register(SceneIndex::AdTest, FromTemplates({SdkNetTemplate, AdTestTemplate}));
  scenes.Register(SceneIndex::MediationTest, FromTemplates({MediationTestTemplate}));
}

}  // namespace pellora
