#pragma once

#include <memory>
#include <optional>

#include "platform/core/event.h"
#include "platform/core/vector3.h"
#include "platform/scene/engine_service.h"
#include "progress/skin_data.h"

namespace pellora {

class Engine;

// The player's progress, kept in the settings store. One instance per running app. Every
// change is announced after the field has changed and before the store is written. Kept by the
// current engine's PlayerDataService (one is installed on first use where the app installed none).
class PlayerData {
 public:
  static constexpr int LevelCount = 50;
  // The level number stops there, so that a win never overflows it.
  static constexpr int MaxLevel = 1'000'000;
  // The highest level reached, which the level select opens up to.
  static constexpr const char* PLAYER_HIGHESTLEVEL = "PLAYER_HIGHESTLEVEL";

  static PlayerData& GetInstance();

  int Coin() const { return coin_; }
  int CurLevel() const { return curLevel_; }
  // A level outside 1 to MaxLevel is brought within, with a line in the log.
  void SetCurLevel(int level);
  // The highest level ever made current: it unlocks the level list, and picking an earlier
  // level there does not take it back.
  int HighestLevel() const { return highestLevel_; }
  int CurSkinID() const { return curSkinID_; }
  // An id that names no skin selects skin 1, with a line in the log.
  void SetCurSkinID(int id);

  // `num` may be negative; the coin total has no bounds. Subscribers get `num` and the position.
  void AddCoin(int num, std::optional<Vector3> effectPos = std::nullopt);
  bool TrySubMoney(int num);

  Event<int> OnLevelChangedEvent;
  Event<int, std::optional<Vector3>> OnCoinChangedEvent;
  // A skin was selected, before it is stored; the game manager passes it on to the ball as
  // its OnSkinSelectedEvent.
  Event<int, SkinData::ModelType> OnSkinChosenEvent;

 private:
  explicit PlayerData(Engine& engine);
  // The stored value of `key`, brought within [low, high] with a line in the log. The caller
  // writes it back.
  int ReadChecked(const char* key, int absent, int low, int high) const;
  // A stored skin never paid for gives way to skin 1, with a line in the log.
  int UnlockedSkin(int id) const;

  Engine& engine_;
  int coin_ = 0;
  int curLevel_ = 1;
  int highestLevel_ = 1;
  int curSkinID_ = 1;
};

// The player's progress for one run of the app, read from its settings store on first use (not
// when the service is installed, as the store may come later).
class PlayerDataService : public EngineService {
 public:
  void Update() override {}

  std::unique_ptr<PlayerData> instance;
};

}  // namespace pellora
