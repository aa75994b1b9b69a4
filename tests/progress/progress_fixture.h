#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/vector3.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/engine.h"
#include "progress/player_data.h"

namespace pellora::testing {

// A fresh app with an empty in-memory store, seeded as given before the player data is read.
class ProgressFixture : public ::testing::Test {
 protected:
  void Start(const std::vector<std::pair<std::string, int>>& stored = {}) {
    engine_.reset();
    engine_ = std::make_unique<Engine>(std::filesystem::temp_directory_path());
    for (const auto& [key, value] : stored) engine_->Prefs().SetInt(key, value);
  }

  Engine& engine() { return *engine_; }
  SettingsStore& prefs() { return engine_->Prefs(); }
  PlayerData& player() { return PlayerData::GetInstance(); }

 private:
  std::unique_ptr<Engine> engine_;
};

// Records each coin announcement with what the store held for the coins at that moment.
struct CoinListener {
  struct Call {
    int amount = 0;
    std::optional<Vector3> effectPos;
    int storedThen = 0;
  };

  explicit CoinListener(SettingsStore& store) : prefs(store) {}
  void OnCoin(int amount, std::optional<Vector3> effectPos) {
    calls.push_back({amount, effectPos, prefs.GetInt("PLAYER_COIN", -1)});
  }

  SettingsStore& prefs;
  std::vector<Call> calls;
};

}  // namespace pellora::testing
