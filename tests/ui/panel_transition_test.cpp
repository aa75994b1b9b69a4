/*
 * Tests for how panels fade and scale in when shown and fade out when hidden. ShowPanel changes at
 * once whether a panel counts as shown and takes clicks, while its alpha and card size follow over
 * the next frames. The tests step through that time and compare the two.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_group.h"
#include "tests/ui/panels_fixture.h"
#include "ui/panel_transition.h"

namespace pellora {
namespace {

using testing::PanelsFixture;

class PanelTransitionTest : public PanelsFixture {
 protected:
  UiGroup& Group(Panel panel) { return *PanelObject(panel).GetComponent<UiGroup>(); }
  // The card is the SafeArea object under the panel; its x scale stands for its size.
  float CardScale(Panel panel) { return Descendant(PanelObject(panel), "SafeArea")->transform().LocalScale().x; }
};

// Each panel the player opens, with a button that works on it.
struct Case {
  Panel panel;
  const char* button;
};
constexpr Case cases[] = {{Panel::StartPanel, "btn_Sound"},
                          {Panel::SkinPanel, "btn_WatchAd"},
                          {Panel::RestartPanel, "btn_WatchAd"},
                          {Panel::LevelFinishPanel, "btn_NextLevel"},
                          {Panel::AdNotLodedPanel, "btn_OK"}};

TEST_F(PanelTransitionTest, APanelTakesTapsTheMomentItIsShownWhileItsCardGrowsIn) {
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.panel));
    Boot(1);
    ui().ShowPanel(c.panel, true);
    EXPECT_TRUE(ui().PanelShown(c.panel));
    // Exactly zero, because no frame has run since the panel was shown.
    EXPECT_EQ(Group(c.panel).alpha, 0.0f);
    EXPECT_LT(CardScale(c.panel), 1.0f);
    // Part of the way in; running EnterSeconds more is then sure to reach the end.
    RunSeconds(0.1f);
    EXPECT_GT(Group(c.panel).alpha, 0.0f);
    EXPECT_LT(Group(c.panel).alpha, 1.0f);
    RunSeconds(PanelTransition::EnterSeconds);
    EXPECT_EQ(Group(c.panel).alpha, 1.0f);
    EXPECT_FLOAT_EQ(CardScale(c.panel), 1.0f);

    ui().ShowPanel(c.panel, false);
    ui().ShowPanel(c.panel, true);
    EXPECT_TRUE(Click(c.panel, c.button)) << "before its card has grown in";
  }
}

TEST_F(PanelTransitionTest, AHiddenPanelTakesNoTapAndFadesOutWithinAQuarterSecond) {
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.panel));
    Boot(1);
    ui().ShowPanel(c.panel, true);
    RunSeconds(0.3f);
    ui().ShowPanel(c.panel, false);
    EXPECT_FALSE(ui().PanelShown(c.panel));
    EXPECT_FALSE(Click(c.panel, c.button));
    RunSeconds(0.05f);
    EXPECT_TRUE(Group(c.panel).drawnWhileHidden);
    EXPECT_GT(Group(c.panel).alpha, 0.0f);
    // 0.05 + 0.2 s makes the quarter second by which the panel must no longer be drawn.
    RunSeconds(0.2f);
    EXPECT_FALSE(Group(c.panel).drawnWhileHidden) << "gone within a quarter second";

    // Shown again on its way out, it comes back from where it was.
    ui().ShowPanel(c.panel, true);
    RunSeconds(0.05f);
    ui().ShowPanel(c.panel, false);
    RunFrames(2);
    // Two frames into the fade, the alpha is an in-between value. Showing the panel again must
    // start from it, with no jump to 0 or 1.
    const float leaving = Group(c.panel).alpha;
    ui().ShowPanel(c.panel, true);
    EXPECT_EQ(Group(c.panel).alpha, leaving);
    EXPECT_FALSE(Group(c.panel).drawnWhileHidden);
    RunSeconds(0.25f);
    EXPECT_EQ(Group(c.panel).alpha, 1.0f);
  }
}

}  // namespace
}  // namespace pellora
