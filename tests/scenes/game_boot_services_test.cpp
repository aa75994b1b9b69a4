/*
 * Boots the game twice in one test: the first boot must install the game's services, the second
 * must bring back switches that were turned off in between.
 */
#include <gtest/gtest.h>

#include "feedback/audio_manager.h"
#include "feedback/easy_vibro.h"
#include "feedback/vibrate_manager.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

class GameBootServicesTest : public testing::GameSceneFixture {};

TEST_F(GameBootServicesTest, TheBootInstallsTheGamesStateAndANewAppStartsAfresh) {
  UseShippedLevel(1);
  Boot();
  EXPECT_NE(engine().FindService<AudioService>(), nullptr);
  EXPECT_NE(engine().FindService<VibrateService>(), nullptr);
  EXPECT_NE(engine().FindService<EasyVibroService>(), nullptr);
  EXPECT_NE(engine().FindService<SkinDataService>(), nullptr);
  ASSERT_NE(engine().FindService<PlayerDataService>(), nullptr);
  // Compares addresses: the static accessor must return the very object the engine's service
  // holds, not an equal copy.
  EXPECT_EQ(engine().FindService<PlayerDataService>()->instance.get(), &PlayerData::GetInstance());

  // All three are turned off first, so finding them on after the second boot shows that no old
  // state carried over.
  AudioManager::SetHasSound(false);
  VibrateManager::SetIsVibrate(false);
  EasyVibro::SetHasVibrate(false);
  Boot();
  EXPECT_TRUE(AudioManager::HasSound());
  EXPECT_TRUE(VibrateManager::IsVibrate());
  EXPECT_TRUE(EasyVibro::HasVibrate());
}

}  // namespace
}  // namespace pellora
