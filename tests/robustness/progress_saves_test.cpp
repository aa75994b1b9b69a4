#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/prefs/settings_storage.h"
#include "platform/prefs/settings_store.h"
#include "progress/player_data.h"
#include "tests/ui/select_panels_fixture.h"
#include "ui/skin_panel.h"

namespace pellora {
namespace {

using Saves = std::vector<SettingsMap>;

// Keeps every save, so a test sees each state the store would have left on disk. The saves are
// shared, as the engine that owns the storage outlives the test's members.
class RecordingStorage final : public SettingsStorage {
 public:
  RecordingStorage(SettingsMap start, std::shared_ptr<Saves> saves)
      : start_(std::move(start)), saves_(std::move(saves)) {}
  LoadedSettings LoadAll() override { return {start_, std::nullopt}; }
  std::optional<std::string> SaveAll(const SettingsMap& values) override {
    saves_->push_back(values);
    return std::nullopt;
  }

 private:
  SettingsMap start_;
  std::shared_ptr<Saves> saves_;
};

// The game scene on a store that records its saves: a change that spans several keys must reach
// it in one save, or a process killed between two saves keeps half of it.
class ProgressSavesTest : public testing::SelectPanelsFixture {
 protected:
  void BootWith(const SettingsMap& stored) {
    Boot(stored.at("PLAYER_CURLEVEL"));
    PlayerData::GetInstance().AddCoin(stored.at("PLAYER_COIN"));
    engine().SetPrefs(
        std::make_unique<SettingsStore>(std::make_unique<RecordingStorage>(stored, saves_), engine().GetLog()));
  }

  std::shared_ptr<Saves> saves_ = std::make_shared<Saves>();
};

TEST_F(ProgressSavesTest, AWinAndAPurchaseEachReachTheStoreInOneSave) {
  const SettingsMap start = {{"PLAYER_CURLEVEL", 4}, {"PLAYER_COIN", 980}, {"PLAYER_CURSKIN", 1}};
  BootWith(start);
  game().LevelSuccess();
  RunSeconds(1.5f);
  SettingsMap won = start;
  won["PLAYER_CURLEVEL"] = 5;
  won["PLAYER_HIGHESTLEVEL"] = 5;
  won["PLAYER_COIN"] = 1000;
  ASSERT_EQ(*saves_, Saves{won});

  Open<SkinPanel>("SkinPanel").btn_UnlockRandom->Click();
  RunFrames(1);
  const int skin = PlayerData::GetInstance().CurSkinID();
  ASSERT_NE(skin, 1) << "the unlocked skin is selected";
  SettingsMap bought = won;
  bought["PLAYER_COIN"] = 500;
  bought["PLAYER_CURSKIN"] = skin;
  bought["PLAYER_SKIN_UNLOCKED_" + std::to_string(skin)] = 1;
  EXPECT_EQ(*saves_, (Saves{won, bought}));
}

}  // namespace
}  // namespace pellora
