/*
 * Plays the game scene to a win, a loss or a notice and checks what the panels then say, pay and
 * start. Most tests follow one path: boot a level, trigger the outcome through the game manager or
 * ShowPanel, run enough time for the panel to open, click a button by name, then read the level,
 * the player's coins or the panel's objects. Outcomes and rebuilds take effect over later frames,
 * so the waits between a trigger and its checks matter. Tests that need a video boot with ads, and
 * the notice test relies on booting without them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "feedback/audio_manager.h"
#include "feedback/effect_manager.h"
#include "feedback/vibrate_manager.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "platform/audio/audio_player.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"
#include "tests/ui/panels_fixture.h"
#include "ui/level_finish_panel.h"
#include "ui/restart_panel.h"
#include "ui/start_panel.h"

namespace pellora {
namespace {

using testing::PanelsFixture;

class ResultPanelsTest : public PanelsFixture {};

// Collects what 200 showings produce and compares it with the expected sets. The check inside the
// loop catches a wrong picture at once; the equality after it catches one that never comes up. If
// four pictures are equally likely, missing one in 200 draws has a chance of about 4 x 0.75^200,
// which is negligible.
TEST_F(ResultPanelsTest, EveryPictureAndWordComesUpAndNoOtherPicture) {
  struct Case {
    Panel panel;
    const char* text;
    std::set<std::string> words;
    const char* prefix;
  };
  const Case cases[] = {
      {Panel::LevelFinishPanel,
       "text_Congratulations",
       {"Fabulous", "Great", "Fantastic", "Amazing"},
       "Emojis/emoji_completed"},
      // Opened with no loss decided, its title is always the same.
      {Panel::RestartPanel, "text_Fail", {"Almost"}, "Emojis/emoji_failed"},
  };
  Boot(1);
  for (const Case& c : cases) {
    const std::set<std::string> pictures = {std::string(c.prefix) + "1", std::string(c.prefix) + "2",
                                            std::string(c.prefix) + "3", std::string(c.prefix) + "4"};
    // These references are taken once and read after each showing, so the panel must reuse its
    // emoji and text objects and not build new ones.
    Image& emoji = *Descendant(PanelObject(c.panel), "image_Emoji")->GetComponent<Image>();
    const Text& word = *Descendant(PanelObject(c.panel), c.text)->GetComponent<Text>();
    std::set<std::string> seenPictures;
    std::set<std::string> seenWords;
    for (int showing = 0; showing < 200; ++showing) {
      ui().ShowPanel(c.panel, true);
      seenPictures.insert(emoji.sprite);
      seenWords.insert(word.text);
      ASSERT_EQ(pictures.count(emoji.sprite), 1u) << emoji.sprite;
      ASSERT_NE(emoji.Picture(), nullptr) << emoji.sprite << " is baked";
      ui().ShowPanel(c.panel, false);
    }
    EXPECT_EQ(seenPictures, pictures) << NameOf(c.panel);
    EXPECT_EQ(seenWords, c.words) << NameOf(c.panel);
  }
}

TEST_F(ResultPanelsTest, TheSwitchesFlipTheirPicturesAndTheGameSwitches) {
  struct Case {
    const char* button;
    // A plain function pointer, so a lambda given here cannot capture. It must return true for on,
    // which is why the motion case negates ReducedMotion.
    bool (*state)();
    const char* on;
    const char* off;
  };
  const Case cases[] = {
      {"btn_Sound", AudioManager::HasSound, "soundImage", "notSoundImage"},
      {"btn_Vibrate", VibrateManager::IsVibrate, "vibrateImage", "notVibrateImage"},
      {"btn_Motion", [] { return !EffectManager::ReducedMotion(); }, "motionImage", "notMotionImage"}};
  Boot(1);
  ui().ShowPanel(Panel::StartPanel, true);
  const GameObject& panel = PanelObject(Panel::StartPanel);
  for (const Case& c : cases) {
    ASSERT_TRUE(c.state()) << c.button << " is on at the start";
    EXPECT_TRUE(Descendant(panel, c.on)->ActiveSelf());
    EXPECT_FALSE(Descendant(panel, c.off)->ActiveSelf());
    // The first click must turn the switch off and the second back on, so each case leaves its
    // switch as it found it.
    for (const bool expected : {false, true}) {
      ASSERT_TRUE(Click(Panel::StartPanel, c.button));
      EXPECT_EQ(c.state(), expected) << c.button;
      EXPECT_EQ(Descendant(panel, c.on)->ActiveSelf(), expected) << c.button;
      EXPECT_EQ(Descendant(panel, c.off)->ActiveSelf(), !expected) << c.button;
    }
  }
  // The loop left the sound on, so this one click turns it off.
  ASSERT_TRUE(Click(Panel::StartPanel, "btn_Sound"));
  // Discards what the clicks so far have played, so the next TakePlayed reports only what follows
  // the switch-off.
  engine().Audio().TakePlayed();
  AudioManager::PlayAudio("Win");
  EXPECT_TRUE(engine().Audio().TakePlayed().items.empty()) << "no clip with the sound off";

  ASSERT_TRUE(Click(Panel::StartPanel, "btn_TapToStart"));
  EXPECT_FALSE(ui().PanelShown(Panel::StartPanel));
  EXPECT_FALSE(AudioManager::HasSound()) << "closing the panel keeps the switch";
}

TEST_F(ResultPanelsTest, TheFailurePanelPaysCoinsOnlyWhileOpenAndPlaysTheLevelAgain) {
  BootWithAds(3);
  PlayerData& player = PlayerData::GetInstance();
  const int coins = player.Coin();
  ui().ShowPanel(Panel::RestartPanel, true);
  const Vector3 watchAd = Descendant(PanelObject(Panel::RestartPanel), "btn_WatchAd")->transform().LocalPosition();
  // Each watched video adds 200, so the total is 200 above the start after the first and 400 after
  // the second, with the panel open throughout.
  for (int video = 1; video <= 2; ++video) {
    ASSERT_TRUE(Click(Panel::RestartPanel, "btn_WatchAd"));
    EndVideo(true);
    ASSERT_FALSE(ui().LiveCoins().empty());
    EXPECT_LT(Vector3::Distance(ui().LiveCoins()[0]->transform().LocalPosition(), watchAd), 200.0f)
        << "the coins fly from the watch-ad button";
    EXPECT_EQ(player.Coin(), coins + 200 * video);
    EXPECT_TRUE(ui().PanelShown(Panel::RestartPanel));
    // The second pass looks at the first live coin again, so the coins of the first video need
    // time to finish their flight.
    RunSeconds(3.0f);
  }

  // Kept only to compare addresses. It must not be dereferenced after the restart, which may have
  // destroyed that level.
  const Level* level = levels().curLevel.Get();
  ASSERT_TRUE(Click(Panel::RestartPanel, "btn_Restart"));
  RunFrames(2);
  EXPECT_FALSE(ui().PanelShown(Panel::RestartPanel));
  EXPECT_NE(levels().curLevel.Get(), level) << "built again";
  EXPECT_EQ(player.CurLevel(), 3);
  EXPECT_EQ(player.Coin(), coins + 400);

  // Raises the reward event directly, with no video on the screen and the panel closed, so the
  // total must stay at the two payments of 200.
  SdkNetAd::GetAd("Rewarded")->EmitUserEarnedReward();
  RunFrames(1);
  EXPECT_EQ(player.Coin(), coins + 400) << "hidden, the panel hears no reward";
}

TEST_F(ResultPanelsTest, TheFailurePanelSaysWhyTheLevelWasLost) {
  struct Case {
    const char* name;
    // Each case reaches the loss by its own route: LevelFail declares it directly, while
    // CheckLevelEnd has to find the empty hole itself.
    void (*lose)(GameManager&);
    const char* title;
    const char* reason;
  };
  const Case cases[] = {
      {"a ball slipped away", [](GameManager& game) { game.LevelFail(); }, "Nearly", "A ball rolled off the board"},
      // Level 1's player ball has not dropped in, so its hole is still empty.
      {"the player dropped in too soon", [](GameManager& game) { game.CheckLevelEnd(); }, "Almost",
       "A hole was still empty"},
  };
  for (const Case& c : cases) {
    Boot(1);
    c.lose(game());
    // The failure panel opens some time after the loss is decided, not in the same call.
    RunSeconds(1.6f);
    ASSERT_TRUE(ui().PanelShown(Panel::RestartPanel)) << c.name;
    // The same title at every showing for one reason, whatever the random picture.
    for (int showing = 0; showing < 8; ++showing) {
      EXPECT_EQ(Descendant(PanelObject(Panel::RestartPanel), "text_Fail")->GetComponent<Text>()->text, c.title)
          << c.name;
      EXPECT_EQ(Descendant(PanelObject(Panel::RestartPanel), "text_Reason")->GetComponent<Text>()->text, c.reason)
          << c.name;
      ui().ShowPanel(Panel::RestartPanel, false);
      ui().ShowPanel(Panel::RestartPanel, true);
    }
  }
  // The last case's loss is still in force here. Unlike the loop above, a frame runs while the
  // panel is hidden, and the reason must survive that too.
  ui().ShowPanel(Panel::RestartPanel, false);
  RunFrames(1);
  ui().ShowPanel(Panel::RestartPanel, true);
  EXPECT_EQ(Descendant(PanelObject(Panel::RestartPanel), "text_Reason")->GetComponent<Text>()->text,
            "A hole was still empty")
      << "the level still stands lost";
  // Moving to another level ends the lost state, so the next showing must clear the reason text
  // and not repeat the old one.
  game().NextLevel();
  RunFrames(1);
  ui().ShowPanel(Panel::RestartPanel, true);
  EXPECT_EQ(Descendant(PanelObject(Panel::RestartPanel), "text_Reason")->GetComponent<Text>()->text, "")
      << "opened over a level in play, it gives no reason";
}

// Nothing flies over the success card's words: the confetti falls on behind the card, and the
// coins rise from beside it, not across its title.
TEST_F(ResultPanelsTest, TheSuccessCardKeepsConfettiBehindAndCoinsOffItsTitle) {
  Boot(1);
  game().LevelSuccess();
  RunSeconds(0.6f);
  ASSERT_NE(engine().Find("WinBurst"), nullptr) << "the win's confetti is flying";
  RunSeconds(0.5f);
  ASSERT_TRUE(ui().PanelShown(Panel::LevelFinishPanel));
  GameObject& panel = PanelObject(Panel::LevelFinishPanel);
  // Looked up again because half a second has passed and the burst may have changed. By now it
  // must be the panel's first child, since earlier siblings are drawn behind later ones.
  const GameObject* burst = engine().Find("WinBurst");
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->Parent(), &panel);
  EXPECT_EQ(panel.Children().front().get(), burst) << "drawn before the card";

  const GameObject& title = *Descendant(panel, "text_Congratulations");
  const ScreenBox words = BoxOnScreen(title);
  // Without this check the loop below would pass with no coins to test.
  ASSERT_FALSE(ui().LiveCoins().empty());
  for (int frame = 0; frame < 60; ++frame) {
    for (GameObject* coin : ui().LiveCoins()) {
      const ScreenBox box = BoxOnScreen(*coin);
      // Ignores 15 percent of the title's width at either end. For a title from 100 to 500 the
      // tested span is 160 to 440, so a coin box from 430 to 470 counts as crossing and one from
      // 445 to 485 does not. Vertically the full height counts.
      const bool overlaps = box.xMax > words.xMin + (words.xMax - words.xMin) * 0.15f &&
                            box.xMin < words.xMax - (words.xMax - words.xMin) * 0.15f && box.yMax > words.yMin &&
                            box.yMin < words.yMax;
      EXPECT_FALSE(overlaps) << "a coin crosses the title, frame " << frame;
    }
    RunFrames(1);
  }

  ui().ShowPanel(Panel::LevelFinishPanel, false);
  RunFrames(1);
  EXPECT_EQ(engine().Find("WinBurst"), nullptr) << "no confetti left waiting for the next win";
}

TEST_F(ResultPanelsTest, NextLevelStartsTheRaisedLevel) {
  Boot(2);
  game().LevelSuccess();
  // Gives the success panel time to open after the win; its button is clicked only once it is
  // shown.
  RunSeconds(1.2f);
  ASSERT_TRUE(ui().PanelShown(Panel::LevelFinishPanel));
  ASSERT_TRUE(Click(Panel::LevelFinishPanel, "btn_NextLevel"));
  RunFrames(2);
  EXPECT_FALSE(ui().PanelShown(Panel::LevelFinishPanel));
  EXPECT_EQ(levels().levelId, 3);
}

TEST_F(ResultPanelsTest, BothButtonsOfTheNoticeCloseItAndNothingElse) {
  for (const char* button : {"btn_Return", "btn_OK"}) {
    // Booted without the ad setup, so the hint button has no video to offer and opens the notice
    // instead.
    Boot(2);
    ASSERT_TRUE(Click(Panel::MainPanel, "btn_Hint"));
    ASSERT_TRUE(ui().PanelShown(Panel::AdNotLodedPanel));
    const Level* level = levels().curLevel.Get();
    ASSERT_TRUE(Click(Panel::AdNotLodedPanel, button));
    // Leaves time for a level rebuild to show, so the unchanged level pointer proves that the
    // button only closed the notice.
    RunFrames(2);
    EXPECT_FALSE(ui().PanelShown(Panel::AdNotLodedPanel)) << button;
    EXPECT_EQ(levels().curLevel.Get(), level) << button;
    EXPECT_TRUE(ui().PanelShown(Panel::MainPanel)) << button;
  }
}

}  // namespace
}  // namespace pellora
