#include "progress/player_data.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "board/const.h"
#include "platform/prefs/settings_batch.h"
#include "platform/scene/engine.h"
#include "progress/skin_data_manager.h"

namespace pellora {
namespace {
constexpr int kFallbackSkinID = 1;
}  // namespace

PlayerData& PlayerData::GetInstance() {
  // A new app (as in a test that starts one after another) starts from its own store.
  Engine& engine = Engine::Current();
  PlayerDataService& service = engine.FindOrInstall<PlayerDataService>();
  if (!service.instance) service.instance.reset(new PlayerData(engine));
  return *service.instance;
}

// A damaged or hand-edited store must not give a dead game (level 0), an overflow at the next
// win, a debt, or a skin never paid for.
PlayerData::PlayerData(Engine& engine) : engine_(engine) {
  const SettingsBatch oneSave(engine_.Prefs());
  const int level = ReadChecked(Const::PLAYER_CURLEVEL, 1, 1, MaxLevel);
  // Saves from before the highest level was kept start from their current level.
  highestLevel_ = ReadChecked(PLAYER_HIGHESTLEVEL, level, level, MaxLevel);
  engine_.Prefs().SetInt(PLAYER_HIGHESTLEVEL, highestLevel_);
  SetCurLevel(level);
  const int stored = engine_.Prefs().GetInt(Const::PLAYER_COIN, 0);
  coin_ = ReadChecked(Const::PLAYER_COIN, 0, 0, std::numeric_limits<int>::max());
  if (coin_ != stored) engine_.Prefs().SetInt(Const::PLAYER_COIN, coin_);
  SetCurSkinID(UnlockedSkin(engine_.Prefs().GetInt(Const::PLAYER_CURSKIN, kFallbackSkinID)));
}

int PlayerData::UnlockedSkin(int id) const {
  const std::shared_ptr<SkinData> skin = SkinDataManager::GetSkin(id);
  if (!skin || skin->hasUnlocked) return id;
  engine_.GetLog().Write(std::string("Stored ") + Const::PLAYER_CURSKIN + " " + std::to_string(id) +
                         " is not unlocked: using skin " + std::to_string(kFallbackSkinID));
  return kFallbackSkinID;
}

int PlayerData::ReadChecked(const char* key, int absent, int low, int high) const {
  const int value = engine_.Prefs().GetInt(key, absent);
  if (value >= low && value <= high) return value;
  const int within = std::clamp(value, low, high);
  engine_.GetLog().Write(std::string("Stored ") + key + " " + std::to_string(value) + " is out of range: using " +
                         std::to_string(within));
  return within;
}

void PlayerData::SetCurLevel(int level) {
  if (level < 1 || level > MaxLevel) {
    const int within = std::clamp(level, 1, MaxLevel);
    engine_.GetLog().Write("Level " + std::to_string(level) + " is out of range: using " + std::to_string(within));
    level = within;
  }
  curLevel_ = level;
  OnLevelChangedEvent.Raise(level);
  engine_.Prefs().SetInt(Const::PLAYER_CURLEVEL, curLevel_);
  if (curLevel_ > highestLevel_) {
    highestLevel_ = curLevel_;
    engine_.Prefs().SetInt(PLAYER_HIGHESTLEVEL, highestLevel_);
  }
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
  OnSkinChosenEvent.Raise(curSkinID_, skin->skinType);
  engine_.Prefs().SetInt(Const::PLAYER_CURSKIN, curSkinID_);
}

void PlayerData::AddCoin(int num, std::optional<Vector3> effectPos) {
  // The store holds 32 bits; a total that wrapped round would turn a fortune into a debt.
  const long long total = static_cast<long long>(coin_) + num;
  coin_ =
      static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  OnCoinChangedEvent.Raise(num, effectPos);
  engine_.Prefs().SetInt(Const::PLAYER_COIN, coin_);
}

bool PlayerData::TrySubMoney(int num) {
  if (coin_ < num) return false;
  AddCoin(-num);
  return true;
}

}  // namespace pellora
