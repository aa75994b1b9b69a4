#include "progress/player_data.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "board/const.h"
#include "level/game_manager.h"
#include "platform/scene/engine.h"
#include "progress/skin_data_manager.h"

namespace pellora {
namespace {
constexpr int kFallbackSkinID = 1;
}  // namespace

PlayerData& PlayerData::GetInstance() {
  static std::unique_ptr<PlayerData> instance;
  // A new app (as in a test that starts one after another) starts from its own store.
  Engine& engine = Engine::Current();
  if (!instance || instance->owner_ != &engine) instance.reset(new PlayerData(engine));
  return *instance;
}

PlayerData::PlayerData(Engine& engine) : engine_(engine), owner_(&engine) {
  SetCurLevel(engine_.Prefs().GetInt(Const::PLAYER_CURLEVEL, 1));
  coin_ = engine_.Prefs().GetInt(Const::PLAYER_COIN, 0);
  SetCurSkinID(engine_.Prefs().GetInt(Const::PLAYER_CURSKIN, kFallbackSkinID));
}

void PlayerData::SetCurLevel(int level) {
  curLevel_ = level;
  OnLevelChangedEvent.Raise(level);
  engine_.Prefs().SetInt(Const::PLAYER_CURLEVEL, curLevel_);
}

void PlayerData::SetCurSkinID(int id) {
  std::shared_ptr<SkinData> skin = SkinDataManager::GetSkin(id);
  if (!skin) {
    // A damaged or hand-edited store must not leave the ball without a skin.
    engine_.GetLog().Write("Skin " + std::to_string(id) + " does not exist: using skin " +
                           std::to_string(kFallbackSkinID));
    skin = SkinDataManager::GetSkin(kFallbackSkinID);
  }
  curSkinID_ = skin->id;
  // Outside the game scene there is no ball to dress; it takes the skin when its level loads.
  if (GameManager* game = GameManager::Instance()) game->EmitSkinSelectedEvent(curSkinID_, skin->skinType);
  engine_.Prefs().SetInt(Const::PLAYER_CURSKIN, curSkinID_);
}

void PlayerData::AddCoin(int num, std::optional<Vector3> effectPos) {
  // The store holds 32 bits; a total that wrapped round would turn a fortune into a debt.
  const long long total = static_cast<long long>(coin_) + num;
  coin_ = static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  OnCoinChangedEvent.Raise(num, effectPos);
  engine_.Prefs().SetInt(Const::PLAYER_COIN, coin_);
}

bool PlayerData::TrySubMoney(int num) {
  if (coin_ < num) return false;
  AddCoin(-num);
  return true;
}

}  // namespace pellora
