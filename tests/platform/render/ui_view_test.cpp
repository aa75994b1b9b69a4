#include "platform/render/ui_view.h"

#include <gtest/gtest.h>

#include "platform/ui/scroll_view.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pellora {
namespace {

// Half-size screen: one reference unit is half a pixel, the root's origin its centre.
class UiViewTest : public testing::UiFixture {
 protected:
  UiViewTest() : UiFixture(540, 960) {}

  std::vector<UiQuad> Quads() { return BuildUiView(engine_, reported_); }

  std::set<std::string> reported_;
};

TEST_F(UiViewTest, ImagesAreDrawnWhereTheLayoutPutsThemChildrenOverParents) {
  GameObject& panel = Box(*root_, "Panel", {100, -200, 0}, {400, 300, 0});
  panel.GetComponent<Image>()->color = {0.2f, 0.3f, 0.4f, 1.0f};
  GameObject& icon = Box(panel, "Icon", {-50, 0, 0}, {40, 20, 0});
  icon.transform().SetLocalScale({2, 2, 1});

  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  const struct {
    std::size_t quad;
    Vector3 bottomLeft;
    Vector3 topRight;
  } cases[] = {
      // Centre (270 + 50, 480 - 100) pixels, 200 x 150 pixels.
      {0, {220, 305, 0}, {420, 455, 0}},
      // 25 pixels left of the panel's centre, 40 x 20 pixels after its scale of 2.
      {1, {275, 370, 0}, {315, 390, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quads[c.quad].corners[0], c.bottomLeft) << c.quad;
    EXPECT_EQ(quads[c.quad].corners[2], c.topRight) << c.quad;
    EXPECT_EQ(quads[c.quad].corners[1], (Vector3{c.topRight.x, c.bottomLeft.y, 0})) << c.quad;
  }
  EXPECT_EQ(quads[0].color, (Color{0.2f, 0.3f, 0.4f, 1.0f}));
  EXPECT_EQ(quads[0].texture, nullptr);
  EXPECT_FALSE(quads[0].clip);
}

TEST_F(UiViewTest, HiddenAndInvisibleImagesDrawNothingAndLaterRootsDrawOnTop) {
  Box(*root_, "Hidden", {}, {10, 10, 0}).SetActive(false);
  Box(*root_, "Clear", {}, {10, 10, 0}).GetComponent<Image>()->color.a = 0.0f;
  GameObject& overlay = engine_.Scenes().ActiveScene().CreateObject("Overlay");
  overlay.AddComponent<UiRoot>().sortingOrder = 1;
  Box(overlay, "Top", {0, 0, 0}, {10, 10, 0}).GetComponent<Image>()->color = {1, 0, 0, 1};
  root_->GetComponent<UiRoot>()->sortingOrder = 2;
  Box(*root_, "Bottom", {0, 0, 0}, {10, 10, 0}).GetComponent<Image>()->color = {0, 0, 1, 1};

  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1})) << "the lower sorting order draws first";
  EXPECT_EQ(quads[1].color, (Color{0, 0, 1, 1}));
}

TEST_F(UiViewTest, ContentOfAScrollViewIsClippedToItsWindow) {
  GameObject& view = Box(*root_, "View", {0, 0, 0}, {200, 400, 0});
  GameObject& content = Box(view, "Content", {0, 0, 0}, {200, 1200, 0});
  view.AddComponent<ScrollView>().content = content.GetComponent<RectTransform>();
  GameObject& inner = Box(content, "InnerView", {0, 160, 0}, {100, 100, 0});
  inner.AddComponent<ScrollView>();
  Box(inner, "Deep", {0, 0, 0}, {300, 300, 0});

  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FALSE(quads[0].clip) << "the view itself is not clipped by its own window";
  ASSERT_TRUE(quads[1].clip);
  EXPECT_FLOAT_EQ(quads[1].clip->xMin, 220);
  EXPECT_FLOAT_EQ(quads[1].clip->yMin, 380);
  EXPECT_FLOAT_EQ(quads[1].clip->xMax, 320);
  EXPECT_FLOAT_EQ(quads[1].clip->yMax, 580);
  // Nested windows clip to what both let through: the inner one pokes out of the outer.
  ASSERT_TRUE(quads[3].clip);
  EXPECT_FLOAT_EQ(quads[3].clip->yMin, 535);
  EXPECT_FLOAT_EQ(quads[3].clip->yMax, 580);
}

TEST_F(UiViewTest, AMissingPictureIsLeftOutAndReportedOnce) {
  Box(*root_, "Broken", {}, {10, 10, 0}).GetComponent<Image>()->sprite = "UI/NoSuchPicture";
  Box(*root_, "Plain", {}, {10, 10, 0});
  EXPECT_EQ(Quads().size(), 1u);
  EXPECT_EQ(Quads().size(), 1u);
  const auto& lines = engine_.GetLog().Lines();
  const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("UI/NoSuchPicture") != std::string::npos;
  });
  EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace pellora
