#pragma once

#include "platform/core/ref.h"

namespace pellora {

class Engine;

// The player's progress, kept in the settings store. One instance per running app.
class PlayerData {
 public:
  static constexpr int LevelCount = 50;
  static constexpr const char* CurLevelKey = "PLAYER_CURLEVEL";

  static PlayerData& GetInstance();

  int CurLevel() const { return curLevel_; }
  void SetCurLevel(int level);

 private:
  explicit PlayerData(Engine& engine);

  Engine& engine_;
  Ref<Engine> owner_;
  int curLevel_ = 1;
};

}  // namespace pellora
