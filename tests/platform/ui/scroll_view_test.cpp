/*
 * Moves a ScrollView's content by normalized position, by dragging and by coasting after release,
 * and reads back where the content lies. Scrolling towards the right end moves the content left,
 * so its x falls as the normalized position rises.
 */
#include <gtest/gtest.h>

#include "platform/ui/scroll_view.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pellora {
namespace {

using testing::UiFixture;

// A 400 x 200 view onto content of 1200 x 200, which starts with its left edge at the view's.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    GameObject& view = Box(*root_, "View", {0, 0, 0}, {400, 200, 0});
    scroll = &view.AddComponent<ScrollView>();
    scroll->vertical = false;
    // Centred at 400, the content's left edge is at 400 - 600 = -200, the same as the view's.
    GameObject& content = Box(view, "Content", {400, 0, 0}, {1200, 200, 0});
    scroll->content = content.GetComponent<RectTransform>();
  }
  float ContentX() const { return scroll->content->transform().LocalPosition().x; }

  ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, NormalizedPositionsSpanTheContentBeyondTheView) {
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f) << "content no taller than the view";
  scroll->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_FLOAT_EQ(ContentX(), -400.0f);
  // The content is 1200 - 400 = 800 wider than the view, so x runs from 400 down to -400, and a
  // quarter of the way is 400 - 200 = 200.
  scroll->SetHorizontalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(ContentX(), 200.0f);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 0.25f);
  // Positions beyond the range are held at its end.
  scroll->SetHorizontalNormalizedPosition(3.0f);
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollViewTest, DragsItsContentWithinRangeAndStopsAtOnceWithoutDeceleration) {
  scroll->decelerationRate = 0.0f;
  Press({0, 0, 0});
  Move({-100, 40, 0});
  EXPECT_FLOAT_EQ(ContentX(), 300.0f);
  EXPECT_FLOAT_EQ(scroll->content->transform().LocalPosition().y, 0.0f) << "not vertical";
  // Far more than the 800 units there are to scroll, so the content must stop at its right end.
  Move({-2000, 0, 0});
  EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f) << "the content stays over the view";
  Move({-1700, 0, 0});
  Release({-1700, 0, 0});
  const float released = ContentX();
  RunFrames(10);
  EXPECT_FLOAT_EQ(ContentX(), released);
  EXPECT_EQ(scroll->Velocity(), Vector3::Zero());
}

TEST_F(ScrollViewTest, CoastsAfterADragAndSlowsDown) {
  scroll->decelerationRate = 0.135f;
  Press({0, 0, 0});
  Move({-20, 0, 0});
  Release({-40, 0, 0});
  const float released = ContentX();
  RunFrames(1);
  const float firstStep = released - ContentX();
  EXPECT_GT(firstStep, 0.0f);
  RunFrames(1);
  // The left side is the distance covered in the second frame alone.
  EXPECT_LT(released - firstStep - ContentX(), firstStep) << "each frame moves less";
  // Ten seconds, enough for the velocity to become exactly zero and not just very small.
  RunFrames(600);
  EXPECT_EQ(scroll->Velocity(), Vector3::Zero());
}

}  // namespace
}  // namespace pellora
