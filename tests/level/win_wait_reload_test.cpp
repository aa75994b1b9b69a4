/*
 * Wins a level by its own hints, replaces the board while that win is still being waited out, and
 * then checks coins, progress and panels. WinLevel returns on the frame the win is decided, so the
 * time run after it counts from the win. One test body goes through two moments and three kinds of
 * reload, each starting from a new Boot.
 */
#include <gtest/gtest.h>

#include <string>

#include "level/board_session.h"
#include "level/level.h"
#include "progress/player_data.h"
#include "tests/ui/panels_fixture.h"
#include "ui/level_select_panel.h"
#include "ui/level_ui_item.h"
#include "ui/panel.h"

namespace pellora {
namespace {

constexpr int WonLevel = 12;

class WinWaitReloadTest : public testing::PanelsFixture {
 protected:
  void WinLevel() {
    Boot(WonLevel);
    BoardSession& session = levels().Session();
    // Frames run one at a time so that the loop stops on the very frame the end is decided. The
    // cap of 1200 frames keeps a board that never rests from hanging the test.
    for (const Direction direction : levels().curLevel->hintDir) {
      ASSERT_EQ(session.Play(direction), PlayOutcome::Rolling);
      for (int frame = 0; frame < 1200 && !session.AtRest() && game().DecidedEnd() == nullptr; ++frame) RunFrames(1);
    }
    ASSERT_NE(game().DecidedEnd(), nullptr);
    ASSERT_EQ(game().DecidedEnd()->outcome, LevelOutcome::Won);
  }

  LevelSelectPanel& OpenList() {
    GameObject* list = Descendant(ui().gameObject(), "LevelSelectPanel");
    list->SetActive(true);
    return *list->GetComponent<LevelSelectPanel>();
  }
};

// A board replaced inside its win's wait (before the sound at 0.5 s, or between it and the
// payment at 1.0 s) pays that win once; the success panel never opens over the new board.
TEST_F(WinWaitReloadTest, AReloadInsideTheWinsWaitPaysItOnceAndOpensNoPanelOverTheNewBoard) {
  enum class Reload { Restart, NextLevel, PickedFromTheList };
  struct Case {
    const char* name;
    Reload reload;
    int curLevel;
  };
  // The last value is the current level expected afterwards. Winning 12 moves it on to 13, so a
  // restart and a next level both end at 13 and neither may advance it twice.
  const Case cases[] = {
      {"restart", Reload::Restart, WonLevel + 1},
      {"next level", Reload::NextLevel, WonLevel + 1},
      {"a level picked from the list", Reload::PickedFromTheList, 5},
  };
  for (const float into : {0.3f, 0.7f}) {
    for (const Case& c : cases) {
      const std::string name = std::string(c.name) + " " + std::to_string(into) + " s into the win";
      WinLevel();
      // Read after the win is decided but before its payment, and anew for each case, so the sum
      // below covers this win alone.
      const int coins = PlayerData::GetInstance().Coin();
      RunSeconds(into);
      switch (c.reload) {
        case Reload::Restart:
          levels().RestartLevel();
          break;
        case Reload::NextLevel:
          game().NextLevel();
          break;
        case Reload::PickedFromTheList: {
          LevelSelectPanel& list = OpenList();
          // Items count from 0, so at(4) is level 5.
          list.SetSelect(list.LevelUIItems().at(4).Get());
          break;
        }
      }
      // Reaches 2.3 s or 2.7 s after the win, well past the payment, so a second payment or a late
      // panel would have shown by then.
      RunSeconds(2.0f);
      EXPECT_EQ(PlayerData::GetInstance().Coin(), coins + GameManager::CoinsPerLevel) << name;
      EXPECT_EQ(PlayerData::GetInstance().CurLevel(), c.curLevel) << name;
      EXPECT_GE(PlayerData::GetInstance().HighestLevel(), WonLevel + 1) << name;
      EXPECT_FALSE(ui().PanelShown(Panel::LevelFinishPanel)) << name;
      EXPECT_EQ(game().DecidedEnd(), nullptr) << name << ": the new board is in play";
    }
  }
}

}  // namespace
}  // namespace pellora
