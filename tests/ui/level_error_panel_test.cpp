/*
 * Tests for the notice that appears when a level cannot be loaded, both at start and when moving
 * on after a win. A level is overwritten with text that does not parse, the game is brought to it,
 * and the notice's message is read. Clicking its button must then close it and leave a playable
 * level on the board.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "progress/player_data.h"
#include "tests/ui/ui_scene_fixture.h"
#include "ui/level_error_panel.h"

namespace pellora {
namespace {

// The shipped game with one level template broken, as a damaged install would have it.
class LevelErrorPanelTest : public testing::UiSceneFixture {
 protected:
  // Null while the notice is not shown, so Message may be called only after checking for it.
  GameObject* Notice() { return ui().ShownChild(LevelErrorPanel::PanelName); }
  std::string Message() { return Notice()->GetComponent<LevelErrorPanel>()->text_Message->text; }
  void PlayOn() {
    ASSERT_NE(Notice(), nullptr);
    Notice()->GetComponent<LevelErrorPanel>()->btn_PlayOn->Click();
    RunFrames(2);
  }
};

TEST_F(LevelErrorPanelTest, ABrokenCurrentLevelAtStartSaysSoAndPlaysOnWithTheNearestGoodOne) {
  struct Case {
    int broken;
    int playedOn;
  };
  // From level 7 play goes on to 8. Level 50 is the last in the list, so there the nearest good
  // one is 49.
  for (const Case& c : {Case{7, 8}, Case{50, 49}}) {
    SCOPED_TRACE("level " + std::to_string(c.broken));
    WriteLevel(c.broken, "{ not a level");
    Boot(c.broken);
    ASSERT_NE(Notice(), nullptr) << "the player is told";
    EXPECT_EQ(Message(), "Level " + std::to_string(c.broken) + " cannot be played.");
    PlayOn();
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(levels().levelId, c.playedOn);
    EXPECT_EQ(PlayerData::GetInstance().CurLevel(), c.playedOn);
    EXPECT_TRUE(levels().curLevel);
  }
}

TEST_F(LevelErrorPanelTest, ABrokenNextLevelAfterAWinSaysSoOverTheFinishedBoard) {
  WriteLevel(7, "{ not a level");
  Boot(6);
  game().LevelSuccess();
  // Gives the success sequence time to bring up the finish panel.
  RunSeconds(1.2f);
  ASSERT_TRUE(ui().PanelShown(Panel::LevelFinishPanel));
  game().NextLevel();
  RunFrames(1);
  ASSERT_NE(Notice(), nullptr);
  EXPECT_EQ(Message(), "Level 7 cannot be played.");
  PlayOn();
  EXPECT_EQ(levels().levelId, 8);
  EXPECT_EQ(game().DecidedEnd(), nullptr) << "the new board plays";
}

}  // namespace
}  // namespace pellora
