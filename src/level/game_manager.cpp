#include "level/game_manager.h"

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

Ref<GameManager> GameManager::instance;

GameManager* GameManager::Instance() {
  if (!instance) {
    GameObject* object = Engine::Current().Find(ObjectName);
    instance = object ? object->GetComponent<GameManager>() : nullptr;
  }
  return instance.Get();
}

void GameManager::OnCreated() {
  levelManager = std::make_unique<LevelManager>(engine());
  levelManager->Init();
}

void GameManager::OnStart() {
  engine().GetLog().Write(">>>>>>>>>>>>Game Start");
  NextLevel();
}

void GameManager::OnFrame() { levelManager->Update(); }

void GameManager::NextLevel() { levelManager->NextLevel(); }

}  // namespace pellora
