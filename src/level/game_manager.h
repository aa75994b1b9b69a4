#pragma once

#include <memory>

#include "level/level_manager.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "progress/skin_data.h"

namespace pellora {

// The game scene's flow: it owns the level manager, loads the first level, drives the step
// check every frame and holds the gate that lets a swipe through.
class GameManager : public Component {
 public:
  static constexpr const char* ObjectName = "GameManager";

  // Found by the object's name on first use, so it works before this component is created.
  static GameManager* Instance();

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

  void NextLevel();
  void CheckTap(bool tap) { isTap = tap; }
  void EmitSkinSelectedEvent(int id, SkinData::ModelType type) { OnSkinSelectedEvent.Raise(id, type); }

  Event<int, SkinData::ModelType> OnSkinSelectedEvent;
  std::unique_ptr<LevelManager> levelManager;
  bool isTap = false;

 private:
  static Ref<GameManager> instance;
};

}  // namespace pellora
