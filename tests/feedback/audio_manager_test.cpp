/*
 * Checks how AudioManager makes, reuses and loses the one object that plays its sounds. No player
 * exists until a sound is played with sound on; it then lives in the current scene, serves later
 * sounds, and goes away with that scene. The tests look at this from three sides: the objects in
 * the scenes, the names of the clips played and the engine's log. The last test builds its own
 * engines because it needs one to end before the next begins.
 */
#include "feedback/audio_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "tests/feedback/feedback_fixture.h"

namespace pellora {
namespace {

class AudioManagerTest : public testing::FeedbackFixture {
 protected:
  // Counts root objects by name across all loaded scenes, so a second player is noticed wherever
  // it was made.
  int AudioPlayers() {
    int count = 0;
    for (Scene* scene : engine_.Scenes().AllScenes()) {
      for (const auto& root : scene->Roots()) count += root->Name() == "AudioPlayer" ? 1 : 0;
    }
    return count;
  }
};

TEST_F(AudioManagerTest, SoundOffCreatesNoPlayerAndLoadsNothingUntilItIsOnAgain) {
  EXPECT_TRUE(AudioManager::HasSound());
  AudioManager::SetHasSound(false);
  AudioManager::PlayAudio("BallHit");
  // An unknown clip would leave a log line if it were looked up, so the empty log below shows that
  // the switch is tested first.
  AudioManager::PlayAudio("NoSuchClip");
  EXPECT_EQ(AudioPlayers(), 0);
  EXPECT_EQ(AudioManager::Player(), nullptr);
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(engine_.GetLog().Lines().empty()) << "nothing was even looked up";

  AudioManager::SetHasSound(true);
  AudioManager::PlayAudio("HoleGoal");
  EXPECT_EQ(AudioPlayers(), 1);
  ASSERT_NE(AudioManager::Player(), nullptr);
  EXPECT_EQ(AudioManager::Player()->gameObject().Name(), "AudioPlayer");
  EXPECT_EQ(Played(), std::vector<std::string>{"HoleGoal"});
}

TEST_F(AudioManagerTest, ClipsInTheSameFrameOverlapOnTheOnePlayer) {
  AudioManager::PlayAudio("BallHit");
  AudioManager::PlayAudio("HoleGoal");
  AudioManager::PlayAudio("Win");
  EXPECT_EQ(AudioPlayers(), 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"BallHit", "HoleGoal", "Win"}));
  for (const SilentBackend::Play& play : sounds_->Plays()) EXPECT_FLOAT_EQ(play.volume, 1.0f) << play.name;
}

TEST_F(AudioManagerTest, APlayerGoneWithItsSceneIsMadeAgainInTheNextScene) {
  // The scene is registered with an empty builder, so a player found in it later can only have
  // been made by PlayAudio.
  engine_.Scenes().Register(1, [](Scene&) {});
  AudioManager::PlayAudio("BallHit");
  engine_.Scenes().LoadSceneNow(1);
  // The lookup must give null here, not a pointer to the destroyed player.
  EXPECT_EQ(AudioManager::Player(), nullptr);

  AudioManager::PlayAudio("Win");
  ASSERT_NE(AudioManager::Player(), nullptr);
  EXPECT_EQ(AudioManager::Player()->gameObject().GetScene()->BuildIndex(), 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"BallHit", "Win"}));
}

TEST_F(AudioManagerTest, AClipThatCannotBeLoadedIsLoggedAndSkipped) {
  // An unknown name, a path that leaves the clip folder and an empty name: each must cost exactly
  // one log line and no sound.
  const std::vector<std::string> names = {"NoSuchClip", "../BallHit", ""};
  for (const std::string& name : names) AudioManager::PlayAudio(name);
  EXPECT_TRUE(Played().empty());
  const auto& log = engine_.GetLog().Lines();
  ASSERT_EQ(log.size(), names.size());
  EXPECT_NE(log[0].find("AudioManager: AudioClips/NoSuchClip.wav"), std::string::npos) << log[0];
  AudioManager::PlayAudio("BallHit");
  EXPECT_EQ(Played(), std::vector<std::string>{"BallHit"});
}

TEST(AudioManagerRestartTest, EveryStartOfTheAppHasSoundOnAndNoPlayer) {
  {
    // The first engine leaves a player and a switched-off sound behind. It is destroyed at the end
    // of the block, and neither may carry over into the second.
    Engine first{PELLORA_RESOURCE_DIR};
    first.Audio().SetBackend(std::make_unique<SilentBackend>());
    AudioManager::PlayAudio("BallHit");
    AudioManager::SetHasSound(false);
  }
  Engine second{PELLORA_RESOURCE_DIR};
  EXPECT_TRUE(AudioManager::HasSound());
  EXPECT_EQ(AudioManager::Player(), nullptr);
}

}  // namespace
}  // namespace pellora
