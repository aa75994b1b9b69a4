// "No way to win from here": on a shipped level, the moves of a shortest way into a board from
// which nothing wins; the notice shows only on that board, its buttons take the board back,
// the start panel's switch turns it off, and reduced motion shows it without a fade.

#include "ui/no_win_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/const.h"
#include "feedback/effect_manager.h"
#include "platform/prefs/settings_store.h"
#include "tests/ui/panels_fixture.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/model/state_graph.h"
#include "ui/start_panel.h"

namespace pellora {
namespace {

// The shipped level and the swipes of a shortest way from its start into a board from which no
// win is left, found by the level tool's model: the boards on the way can all still be won.
struct WayIn {
  int level = 0;
  std::vector<Direction> swipes;
};

std::optional<WayIn> ShortestWayIntoALostBoard() {
  const std::filesystem::path shipped = std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels";
  std::optional<WayIn> best;
  for (int number = 1; std::filesystem::exists(shipped / ("Level_" + std::to_string(number) + ".json")); ++number) {
    std::string error;
    const std::optional<levels::LevelSpec> spec =
        levels::ReadLevel(shipped / ("Level_" + std::to_string(number) + ".json"), error);
    const std::optional<levels::BoardModel> model = spec ? levels::BoardModel::Build(*spec, error) : std::nullopt;
    if (!model) continue;
    const levels::StateGraph graph = levels::Explore(*model);
    const std::vector<int> toWin = levels::SwipesToWin(graph);
    for (std::size_t n = 0; n < graph.nodes.size(); ++n) {
      if (toWin[n] >= 0) continue;
      if (!best || graph.nodes[n].depth < static_cast<int>(best->swipes.size())) {
        best = WayIn{number, levels::PathTo(graph, static_cast<int>(n))};
      }
      break;
    }
  }
  return best;
}

class NoWinNoticeTest : public testing::PanelsFixture {
 protected:
  void SetUp() override {
    const std::optional<WayIn> way = ShortestWayIntoALostBoard();
    ASSERT_TRUE(way) << "some shipped level has a board that cannot be won";
    way_ = *way;
    Boot(way_.level);
    RunFrames(2);
  }

  void Play(Direction swipe) {
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + Const::DirectionVector(swipe) * 300.0f);
    RunSeconds(4.0f);
  }

  // Every swipe of the way but the last, checking that none of those boards shows the notice.
  void PlayToTheBrink() {
    for (std::size_t i = 0; i + 1 < way_.swipes.size(); ++i) {
      Play(way_.swipes[i]);
      EXPECT_FALSE(Notice().Showing()) << "after swipe " << i << ": that board can still be won";
    }
  }

  NoWinNotice& Notice() {
    GameObject* object = engine().Find("NoWinNotice");
    EXPECT_NE(object, nullptr);
    return *object->GetComponent<NoWinNotice>();
  }

  WayIn way_;
};

TEST_F(NoWinNoticeTest, ShowsTheMomentAMoveLeavesNoWayToWinAndUndoTakesItBack) {
  EXPECT_FALSE(Notice().Showing()) << "the level's start can be won";
  PlayToTheBrink();
  const std::size_t movesBefore = levels().Session().UndoCount();
  Play(way_.swipes.back());
  ASSERT_TRUE(Notice().Showing());
  ASSERT_TRUE(Notice().btn_Undo->Click());
  RunFrames(2);
  EXPECT_FALSE(Notice().Showing());
  EXPECT_EQ(levels().Session().UndoCount(), movesBefore) << "one move taken back";
}

// The next move takes it away at once, and a decided end shows its own card, not the notice.
TEST_F(NoWinNoticeTest, TheNextMoveAndADecidedEndPutItAway) {
  PlayToTheBrink();
  Play(way_.swipes.back());
  ASSERT_TRUE(Notice().Showing());
  const Vector3 centre{540, 960, 0};
  for (const Direction swipe : AllValues<Direction>()) {
    const std::size_t moves = levels().Session().UndoCount();
    Swipe(centre, centre + Const::DirectionVector(swipe) * 300.0f);
    if (levels().Session().UndoCount() == moves) continue;
    RunFrames(1);
    EXPECT_FALSE(Notice().Showing()) << "a move was taken: its board is not judged yet";
    RunSeconds(4.0f);
    if (game().DecidedEnd() != nullptr) {
      EXPECT_FALSE(Notice().Showing()) << "the level's end has its own card";
    }
    return;
  }
  FAIL() << "the lost board took no swipe";
}

TEST_F(NoWinNoticeTest, RestartBuildsTheLevelAgain) {
  PlayToTheBrink();
  Play(way_.swipes.back());
  ASSERT_TRUE(Notice().Showing());
  ASSERT_TRUE(Notice().btn_Restart->Click());
  RunFrames(2);
  EXPECT_FALSE(Notice().Showing());
  EXPECT_EQ(levels().Session().UndoCount(), 0u);
}

// Off on the start panel, stored; on again, it shows at the next board that is lost.
TEST_F(NoWinNoticeTest, TheStartPanelSwitchTurnsItOffAndIsStored) {
  ui().ShowPanel(Panel::StartPanel, true);
  RunFrames(1);
  ASSERT_TRUE(Click(Panel::StartPanel, "btn_NoWin"));
  EXPECT_FALSE(NoWinNotice::Enabled());
  EXPECT_EQ(engine().Prefs().GetInt(NoWinNotice::PLAYER_NO_WIN_NOTICE, 1), 0);
  ASSERT_TRUE(Click(Panel::StartPanel, "btn_TapToStart"));
  RunFrames(1);
  PlayToTheBrink();
  Play(way_.swipes.back());
  EXPECT_FALSE(Notice().Showing());

  NoWinNotice::SetEnabled(true);
  RunFrames(1);
  EXPECT_TRUE(Notice().Showing()) << "on again, over the board in play";
  NoWinNotice::SetEnabled(false);
  RunFrames(1);
  EXPECT_FALSE(Notice().Showing()) << "and off again at once";
}

TEST_F(NoWinNoticeTest, FadesInUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    EffectManager::SetReducedMotion(reduced);
    levels().GenerateLevel(false);
    RunFrames(2);
    PlayToTheBrink();
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + Const::DirectionVector(way_.swipes.back()) * 300.0f);
    for (int frame = 0; frame < 600 && !Notice().Showing(); ++frame) RunFrames(1);
    ASSERT_TRUE(Notice().Showing());
    const UiGroup* group = Notice().notice->GetComponent<UiGroup>();
    if (reduced) {
      EXPECT_EQ(group->alpha, 1.0f);
    } else {
      EXPECT_LT(group->alpha, 1.0f);
      RunSeconds(NoWinNotice::FadeSeconds + 0.1f);
      EXPECT_EQ(group->alpha, 1.0f);
    }
  }
}

}  // namespace
}  // namespace pellora
