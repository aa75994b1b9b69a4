/*
 * Checks that a SafeArea fits its rectangle to the safe part of the UiRoot above it, on a screen
 * at scale 1 where pixels and units agree.
 */
#include "platform/ui/safe_area.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/ui/ui_fixture.h"

namespace pellora::testing {
namespace {

class SafeAreaTest : public UiFixture {
 protected:
  SafeAreaTest() { engine_.GetScreen() = Screen(1080, 1920, SafeInsets{0, 100, 0, 60}); }
};

// The root is looked for again after a move in the hierarchy, not only once.
TEST_F(SafeAreaTest, AnAreaMovedUnderAUiRootFollowsItsSafeRectFromTheNextFrame) {
  GameObject& area = engine_.Scenes().ActiveScene().CreateObject("Area");
  RectTransform& rect = area.AddComponent<RectTransform>();
  area.AddComponent<SafeArea>();
  RunFrames(2);
  EXPECT_EQ(rect.anchorMax, (Vector3{0.5f, 0.5f, 0.0f})) << "under no root it is left alone";

  area.SetParent(root_);
  RunFrames(1);
  EXPECT_EQ(rect.anchorMin, (Vector3{0.0f, 0.0f, 0.0f}));
  EXPECT_EQ(rect.anchorMax, (Vector3{1.0f, 1.0f, 0.0f}));
  // Stretched over the root, the height loses both strips: 100 + 60 = 160. The centre shifts by
  // half their difference, (60 - 100) / 2 = -20, because the top strip is larger.
  EXPECT_EQ(rect.sizeDelta, (Vector3{0.0f, -160.0f, 0.0f}));
  EXPECT_EQ(area.transform().LocalPosition(), (Vector3{0.0f, -20.0f, 0.0f}));
}

}  // namespace
}  // namespace pellora::testing
