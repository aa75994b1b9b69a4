#pragma once

#include <memory>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/engine_service.h"
#include "progress/skin_data.h"

namespace pellora {

// The skin catalogue of one run of the app, read from its settings store on first use (not when
// the service is installed, as the store may come later).
class SkinDataService : public EngineService {
 public:
  void Update() override {}

  bool read = false;
  std::vector<std::shared_ptr<SkinData>> dataList;
};

// The skin catalogue and the unlock flags kept in the settings store, on the current engine's
// SkinDataService (one is installed on first use where the app installed none).
class SkinDataManager {
 public:
  static constexpr int CommonSkinNum = 2;
  static constexpr int UV1SkinNum = 4;
  static constexpr int totalNum = CommonSkinNum + UV1SkinNum;
  static constexpr int UnlockPrice = 500;

  SkinDataManager() = delete;

  // A new list on every call, of the same entries, in id order.
  static std::vector<std::shared_ptr<SkinData>> GetDataList();
  // Null when no skin has that id.
  static std::shared_ptr<SkinData> GetSkin(int id);
  static std::vector<std::shared_ptr<SkinData>> GetLockedSkins();
  // Buys the skin for UnlockPrice coins; does nothing with fewer coins or for an id of no skin.
  static void Unlock(int id);
  // Buys one locked skin drawn at random; does nothing when none is locked.
  static void UnlockRandom();

  static Event<int> OnSkinUnlockEvent;

 private:
  static const std::vector<std::shared_ptr<SkinData>>& DataList();
};

}  // namespace pellora
