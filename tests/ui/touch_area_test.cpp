/*
 * Sends swipes through the real pointer input to see when they reach the player ball: they do with
 * the level uncovered, and do not while a panel lies on top. The ball's position before and after
 * is the evidence. The last test covers a request for a panel that the UI root lacks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/level.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "tests/ui/ui_scene_fixture.h"
#include "ui/panel.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

class TouchAreaTest : public UiSceneFixture {
 protected:
  // Returns a copy, so a stored start position stays put while the ball moves. It needs a booted
  // level with a player.
  Vector3 Ball() { return levels().curLevel->player->Position(); }
};

TEST_F(TouchAreaTest, ASwipeOnTheScreenMovesThePlayerBallOfTheFirstLevel) {
  Boot(1);
  RunFrames(2);
  const Vector3 start = Ball();
  ASSERT_FALSE(game().isTap);
  // The pointer moves 20 pixels across and 400 up, so the larger vertical part decides the
  // direction, and the ball's z grows.
  Swipe({540, 700, 0}, {560, 1100, 0});
  EXPECT_FALSE(game().isTap) << "the release closed the gate again";
  RunFrames(10);
  EXPECT_GT(Ball().z, start.z + 0.1f) << "rolled Up";
}

TEST_F(TouchAreaTest, APanelAboveTheTouchAreaKeepsTheGateShut) {
  Boot(1);
  ui().ShowPanel(Panel::StartPanel, true);
  RunFrames(2);
  const Vector3 start = Ball();
  Swipe({540, 700, 0}, {540, 1100, 0});
  RunFrames(10);
  EXPECT_EQ(Ball(), start);

  // The same swipe is repeated with the panel hidden. This shows that the panel was what stopped
  // it, not the swipe itself.
  ui().ShowPanel(Panel::StartPanel, false);
  EXPECT_FALSE(ui().PanelShown(Panel::StartPanel));
  Swipe({540, 700, 0}, {540, 1100, 0});
  RunFrames(10);
  EXPECT_NE(Ball(), start) << "with the panel hidden the swipe goes through";
}

TEST_F(TouchAreaTest, ShowingAMissingPanelChangesNothingAndSaysSo) {
  Boot(1);
  for (const auto& child : ui().gameObject().Children()) {
    // Panels are found by name under the UI root, so renaming the child makes this one missing
    // without destroying it.
    if (child->Name() == NameOf(Panel::AdNotLodedPanel)) child->SetName("Renamed");
  }
  ui().ShowPanel(Panel::AdNotLodedPanel, true);
  EXPECT_FALSE(ui().PanelShown(Panel::AdNotLodedPanel));
  const auto& lines = engine().GetLog().Lines();
  EXPECT_EQ(lines.back(), "No panel AdNotLodedPanel under UIRoot");
}

}  // namespace
}  // namespace pellora
