/*
 * Shows, hides and re-shows panels in a booted game scene and checks how they look between frames.
 * ShowPanel changes the shown state and tap handling at once, while card scale and backdrop alpha
 * catch up as frames run, so values are read both before and after time passes. A panel's full
 * backdrop strength has to be read after Boot and before the first ShowPanel, because showing sets
 * it to zero.
 */
#include <gtest/gtest.h>

#include "feedback/effect_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "tests/ui/panels_fixture.h"
#include "ui/panel_transition.h"

namespace pellora {
namespace {

using testing::PanelsFixture;

class PanelTransitionTest : public PanelsFixture {
 protected:
  UiGroup& Group(Panel panel) { return *PanelObject(panel).GetComponent<UiGroup>(); }
  // The scale is read from the SafeArea child and the backdrop from the panel's own Image, so the
  // two can change independently.
  float CardScale(Panel panel) { return Descendant(PanelObject(panel), "SafeArea")->transform().LocalScale().x; }
  float Backdrop(Panel panel) { return PanelObject(panel).GetComponent<Image>()->color.a; }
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

// The card is drawn opaque all the way: only the backdrop fades, so nothing of the board shows
// through the card's face or title.
TEST_F(PanelTransitionTest, APanelTakesTapsTheMomentItIsShownWhileItsOpaqueCardGrowsIn) {
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.panel));
    Boot(1);
    const float sceneBackdrop = Backdrop(c.panel);
    ui().ShowPanel(c.panel, true);
    EXPECT_TRUE(ui().PanelShown(c.panel));
    EXPECT_EQ(Backdrop(c.panel), 0.0f);
    EXPECT_LT(CardScale(c.panel), 1.0f);
    RunSeconds(0.1f);
    EXPECT_GT(Backdrop(c.panel), 0.0f);
    EXPECT_LT(Backdrop(c.panel), sceneBackdrop);
    EXPECT_EQ(Group(c.panel).alpha, 1.0f) << "the card never fades";
    // The full entry time runs on top of the 0.1 seconds already spent, so the end values can be
    // compared.
    RunSeconds(PanelTransition::EnterSeconds);
    EXPECT_FLOAT_EQ(Backdrop(c.panel), sceneBackdrop);
    EXPECT_FLOAT_EQ(CardScale(c.panel), 1.0f);

    // No frame runs between these calls and the click, so the button must answer without waiting
    // for an animation step.
    ui().ShowPanel(c.panel, false);
    ui().ShowPanel(c.panel, true);
    EXPECT_TRUE(Click(c.panel, c.button)) << "before its card has grown in";
  }
}

TEST_F(PanelTransitionTest, AHiddenPanelTakesNoTapAndShrinksAwayWithinAQuarterSecond) {
  for (const Case& c : cases) {
    SCOPED_TRACE(NameOf(c.panel));
    Boot(1);
    const float sceneBackdrop = Backdrop(c.panel);
    ui().ShowPanel(c.panel, true);
    RunSeconds(0.3f);
    ui().ShowPanel(c.panel, false);
    EXPECT_FALSE(ui().PanelShown(c.panel));
    EXPECT_FALSE(Click(c.panel, c.button));
    // 0.05 and then 0.2 seconds make up the quarter second: at the first stop the panel is still
    // drawn though no longer shown, at the second it is gone.
    RunSeconds(0.05f);
    EXPECT_TRUE(Group(c.panel).drawnWhileHidden);
    EXPECT_GT(Backdrop(c.panel), 0.0f);
    EXPECT_EQ(Group(c.panel).alpha, 1.0f);
    RunSeconds(0.2f);
    EXPECT_FALSE(Group(c.panel).drawnWhileHidden) << "gone within a quarter second";

    // Shown again on its way out, it comes back from where it was.
    ui().ShowPanel(c.panel, true);
    RunSeconds(0.05f);
    ui().ShowPanel(c.panel, false);
    // Two frames of leaving move the values off their resting state, so a re-show that restarted
    // from zero would fail the exact comparisons below.
    RunFrames(2);
    const float leaving = Backdrop(c.panel);
    const float leavingScale = CardScale(c.panel);
    ui().ShowPanel(c.panel, true);
    EXPECT_EQ(Backdrop(c.panel), leaving);
    EXPECT_EQ(CardScale(c.panel), leavingScale);
    EXPECT_FALSE(Group(c.panel).drawnWhileHidden);
    RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(Backdrop(c.panel), sceneBackdrop);
  }
}

TEST_F(PanelTransitionTest, UnderReducedMotionTheCardKeepsItsSizeAndOnlyTheBackdropFades) {
  Boot(1);
  EffectManager::SetReducedMotion(true);
  ui().ShowPanel(Panel::StartPanel, true);
  EXPECT_EQ(CardScale(Panel::StartPanel), 1.0f);
  EXPECT_EQ(Backdrop(Panel::StartPanel), 0.0f);
  RunSeconds(0.3f);
  ui().ShowPanel(Panel::StartPanel, false);
  RunSeconds(0.1f);
  EXPECT_EQ(CardScale(Panel::StartPanel), 1.0f);
  EXPECT_LT(Backdrop(Panel::StartPanel), 0.78f);
}

}  // namespace
}  // namespace pellora
