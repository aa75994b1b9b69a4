/*
 * Checks how a UI root maps screen pixels to its own units and how rectangles are placed under it.
 * The tests write a screen size into the fixture's engine and query the root with no frame run in
 * between, so its answers must follow the current screen at the moment of the call. Expected
 * numbers rest on a reference screen of 1080 by 1920 units, with the origin at the centre and y
 * pointing up. The later tests build child objects on that root and carry points between child,
 * parent and screen space.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_root.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pellora {
namespace {

using testing::UiFixture;

// Width and height are in pixels, scale is pixels per unit, and the half extents are in units: 540
// pixels at scale 0.5 span 1080 units, so halfWidth is 540.
struct ScreenCase {
  int width;
  int height;
  float scale;
  float halfWidth;
  float halfHeight;
};

class UiRootMapping : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UiRootMapping, FitsTheReferenceScreenAndCoversTheWholeScreen) {
  const ScreenCase c = GetParam();
  engine_.GetScreen() = {c.width, c.height};
  const UiRoot& root = *root_->GetComponent<UiRoot>();
  EXPECT_FLOAT_EQ(root.ScaleFactor(), c.scale);
  const Rect rect = root.ScreenRect();
  EXPECT_FLOAT_EQ(rect.xMax, c.halfWidth);
  EXPECT_FLOAT_EQ(rect.yMax, c.halfHeight);
  EXPECT_EQ(root.ScreenToLocal({c.width * 0.5f, c.height * 0.5f, 0}), Vector3::Zero());
  EXPECT_EQ(root.ScreenToLocal({0, 0, 0}), Vector3(-c.halfWidth, -c.halfHeight, 0));
  // On the screens 960 units high from the centre, y 964 lies just past the top edge, so the round
  // trip must not clamp points to the screen.
  const Vector3 local{313, 964, 0};
  EXPECT_EQ(root.ScreenToLocal(root.LocalToScreen(local)), local);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiRootMapping,
                         ::testing::Values(ScreenCase{1080, 1920, 1.0f, 540, 960}, ScreenCase{540, 960, 0.5f, 540, 960},
                                           // A taller phone: reference width, more height.
                                           ScreenCase{1080, 2400, 1.0f, 540, 1200},
                                           // A wider one, up to 3:4: reference height, more width.
                                           ScreenCase{1440, 1920, 1.0f, 720, 960}));

// The game uses the whole screen of every shape: the root spans it, its origin at the centre,
// and a unit is as many pixels as the reference screen, turned on its side when the screen is
// wider than tall, allows.
TEST_F(UiFixture, TheRootSpansTheWholeScreenAtTheReferenceScaleOfItsOrientation) {
  // The scale is the smaller of the two side ratios: 1536x2048 gives min(1536/1080, 2048/1920) =
  // 2048/1920, while 844x390 is compared with 1920x1080 and gives 390/1080.
  const struct {
    int width;
    int height;
    float scale;
  } cases[] = {
      {1280, 720, 720.0f / 1080.0f},   {1920, 1920, 1920.0f / 1920.0f}, {1536, 2048, 2048.0f / 1920.0f},
      {2048, 1536, 2048.0f / 1920.0f}, {390, 844, 390.0f / 1080.0f},    {844, 390, 390.0f / 1080.0f},
  };
  const UiRoot& root = *root_->GetComponent<UiRoot>();
  for (const auto& c : cases) {
    engine_.GetScreen() = {c.width, c.height};
    const ScreenBox column = GameColumn(engine_.GetScreen());
    EXPECT_FLOAT_EQ(column.xMin, 0.0f) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(column.xMax, static_cast<float>(c.width)) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(column.yMax, static_cast<float>(c.height)) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(root.ScaleFactor(), c.scale) << c.width << "x" << c.height;
    const Rect rect = root.ScreenRect();
    // Taking the rectangle's corners back to pixels ties its extent to the scale; the tolerance
    // absorbs rounding from dividing by the scale and multiplying again.
    const Vector3 low = root.LocalToScreen({rect.xMin, rect.yMin, 0});
    const Vector3 high = root.LocalToScreen({rect.xMax, rect.yMax, 0});
    EXPECT_NEAR(low.x, 0.0f, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(low.y, 0.0f, 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(high.x, static_cast<float>(c.width), 1e-3) << c.width << "x" << c.height;
    EXPECT_NEAR(high.y, static_cast<float>(c.height), 1e-3) << c.width << "x" << c.height;
  }
}

TEST_F(UiFixture, TheSafeRectLeavesTheSystemsStripsOut) {
  // A phone with a notch and a home bar, then the same phone on its side.
  engine_.GetScreen() = {1170, 2532, SafeInsets{0, 141, 0, 102}};
  const UiRoot& root = *root_->GetComponent<UiRoot>();
  Rect safe = root.SafeRect();
  Rect whole = root.ScreenRect();
  EXPECT_FLOAT_EQ(safe.xMin, whole.xMin);
  // Insets are in pixels, so they are divided by the scale: here it is 1170/1080, and 141 pixels
  // become about 130 units.
  EXPECT_FLOAT_EQ(safe.yMax, whole.yMax - 141 / root.ScaleFactor());
  EXPECT_FLOAT_EQ(safe.yMin, whole.yMin + 102 / root.ScaleFactor());

  // The safe and whole rectangles are copies, so both must be read again after the screen changes.
  engine_.GetScreen() = {2532, 1170, SafeInsets{141, 0, 141, 63}};
  safe = root.SafeRect();
  whole = root.ScreenRect();
  EXPECT_FLOAT_EQ(safe.xMin, whole.xMin + 141 / root.ScaleFactor());
  EXPECT_FLOAT_EQ(safe.xMax, whole.xMax - 141 / root.ScaleFactor());
  EXPECT_FLOAT_EQ(safe.yMin, whole.yMin + 63 / root.ScaleFactor());
}

TEST_F(UiFixture, AnchorsPivotAndSizeDeltaPlaceARectangleInItsParent) {
  GameObject& stretch = root_->AddChild(std::make_unique<GameObject>("Stretch"));
  auto& fill = stretch.AddComponent<RectTransform>();
  fill.anchorMin = {0, 0, 0};
  fill.anchorMax = {1, 1, 0};
  // With the anchors at opposite corners, sizeDelta is added to the parent's size: 1080 - 100 =
  // 980 and 1920 - 200 = 1720.
  fill.sizeDelta = {-100, -200, 0};
  const Rect filled = LocalRect(stretch);
  EXPECT_FLOAT_EQ(filled.Width(), 980);
  EXPECT_FLOAT_EQ(filled.Height(), 1720);
  EXPECT_EQ(PivotInParent(stretch), Vector3::Zero());

  GameObject& corner = stretch.AddChild(std::make_unique<GameObject>("Corner"));
  auto& top = corner.AddComponent<RectTransform>();
  top.anchorMin = top.anchorMax = top.pivot = {1, 1, 0};
  top.sizeDelta = {100, 50, 0};
  // The local position counts from the anchor point, not the parent's centre: the parent's top
  // right corner is (490, 860), so the pivot lands at (480, 840).
  corner.transform().SetLocalPosition({-10, -20, 0});
  EXPECT_EQ(PivotInParent(corner), Vector3(480, 840, 0));
  // A pivot at the top right puts the whole rectangle at or below zero on both axes.
  const Rect own = LocalRect(corner);
  EXPECT_FLOAT_EQ(own.xMin, -100);
  EXPECT_FLOAT_EQ(own.yMax, 0);
  EXPECT_EQ(LocalToParent(corner, {own.xMin, own.yMin, 0}), Vector3(380, 790, 0));
}

TEST_F(UiFixture, ScreenPixelsReachTheLocalSpaceOfAScaledNestedObject) {
  engine_.GetScreen() = {540, 960};
  GameObject& panel = Box(*root_, "Panel", {100, 200, 0}, {400, 400, 0});
  panel.transform().SetLocalScale({2, 2, 1});
  GameObject& inner = Box(panel, "Inner", {10, 0, 0}, {20, 20, 0});
  // Inner's origin is 100 + 2 * 10 units right of the centre, 0.5 pixels a unit.
  EXPECT_EQ(ScreenToObjectLocal(inner, {270 + 60, 480 + 100, 0}), Vector3::Zero());
  // One pixel is 1 / 0.5 = 2 root units, which the panel's scale of 2 reduces to one unit inside
  // it.
  EXPECT_EQ(ScreenToObjectLocal(inner, {270 + 61, 480 + 100, 0}), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace pellora
