#include "progress/skin_data_manager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "board/const.h"
#include "platform/core/random.h"
#include "platform/prefs/settings_batch.h"
#include "platform/scene/engine.h"
#include "progress/player_data.h"

namespace pellora {

Event<int> SkinDataManager::OnSkinUnlockEvent;

const std::vector<std::shared_ptr<SkinData>>& SkinDataManager::DataList() {
  // A new app (as in tests that start one after another) reads its own store.
  Engine& engine = Engine::Current();
  SkinDataService& catalogue = engine.FindOrInstall<SkinDataService>();
  if (catalogue.read) return catalogue.dataList;

  catalogue.read = true;
  for (int i = 0; i < totalNum; ++i) {
    auto skin = std::make_shared<SkinData>();
    skin->id = i + 1;
    skin->hasUnlocked = engine.Prefs().GetInt(Const::PLAYER_SKIN_UNLOCKED + std::to_string(skin->id), 0) != 0 || i == 0;
    skin->skinType = i < CommonSkinNum ? SkinData::ModelType::Common : SkinData::ModelType::UV1;
    catalogue.dataList.push_back(std::move(skin));
  }
  return catalogue.dataList;
}

std::vector<std::shared_ptr<SkinData>> SkinDataManager::GetDataList() { return DataList(); }

std::shared_ptr<SkinData> SkinDataManager::GetSkin(int id) {
  const auto& list = DataList();
  const auto found = std::find_if(list.begin(), list.end(), [id](const auto& skin) { return skin->id == id; });
  return found == list.end() ? nullptr : *found;
}

std::vector<std::shared_ptr<SkinData>> SkinDataManager::GetLockedSkins() {
  std::vector<std::shared_ptr<SkinData>> locked;
  for (const auto& skin : DataList()) {
    if (!skin->hasUnlocked) locked.push_back(skin);
  }
  return locked;
}

void SkinDataManager::Unlock(int id) {
  PlayerData& player = PlayerData::GetInstance();
  if (player.Coin() < UnlockPrice) return;
  const std::shared_ptr<SkinData> skin = GetSkin(id);
  // Coins paid for a skin that does not exist would be lost.
  if (!skin) return;
  // The coins, the unlock and the selection its announcement makes are stored together: a
  // kill in between must not leave coins paid for nothing.
  const SettingsBatch payAndUnlock(Engine::Current().Prefs());
  player.AddCoin(-UnlockPrice);
  skin->hasUnlocked = true;
  OnSkinUnlockEvent.Raise(id);
  Engine::Current().Prefs().SetInt(Const::PLAYER_SKIN_UNLOCKED + std::to_string(id), 1);
}

void SkinDataManager::UnlockRandom() {
  const std::vector<std::shared_ptr<SkinData>> locked = GetLockedSkins();
  if (locked.empty()) return;
  const int index = Engine::Current().GetRandom().Range(0, static_cast<int>(locked.size()));
  Unlock(locked[static_cast<std::size_t>(index)]->id);
}

}  // namespace pellora
