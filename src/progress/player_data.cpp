#include "progress/player_data.h"

#include <memory>

#include "platform/scene/engine.h"

namespace pellora {

PlayerData& PlayerData::GetInstance() {
  static std::unique_ptr<PlayerData> instance;
  // A new app (as in a test that starts one after another) starts from its own store.
  Engine& engine = Engine::Current();
  if (!instance || instance->owner_ != &engine) instance.reset(new PlayerData(engine));
  return *instance;
}

PlayerData::PlayerData(Engine& engine) : engine_(engine), owner_(&engine), curLevel_(engine.Prefs().GetInt(CurLevelKey, 1)) {}

void PlayerData::SetCurLevel(int level) {
  curLevel_ = level;
  engine_.Prefs().SetInt(CurLevelKey, level);
}

}  // namespace pellora
