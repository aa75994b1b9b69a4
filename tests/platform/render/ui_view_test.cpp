/*
 * Builds small trees of UI objects and checks the flat list of quads that UiView::Build makes from
 * them, in drawing order. The fixture supplies the engine, a root and a screen of 540 x 960
 * pixels, and adds a view with the block font. Tests change objects and build again, since the
 * list reflects the tree at the moment of the call. Expected positions are in pixels, while the
 * boxes are given in reference units of half a pixel. CoveringQuad is tested apart, on quads made
 * by hand, and the last test uses a view that was given no font.
 */
#include "platform/render/ui_view.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "tests/platform/render/test_font.h"
#include "tests/platform/ui/ui_fixture.h"

namespace pellora {
namespace {

// Half-size screen: one reference unit is half a pixel, the root's origin its centre.
class UiViewTest : public testing::UiFixture {
 protected:
  // The atlas is an empty texture: the tests compare its pointer and never read its pixels. It has
  // to be set before the font is moved into a pointer to const.
  UiViewTest() : UiFixture(540, 960) {
    Font font = testing::BlockFont();
    font.atlas = std::make_shared<const Texture>();
    font_ = std::make_shared<const Font>(std::move(font));
    view_ = UiView(font_);
  }

  // Builds the list anew, but with the same view for the whole test, so a test can also see what
  // changes, or is not repeated, from one build to the next.
  std::vector<UiQuad> Quads() { return view_.Build(engine_); }

  // Adds a Text to an object that may already have an Image. The reference is returned so that a
  // test can still set the colour.
  Text& Label(GameObject& object, std::string text, int size, TextAlignment alignment = TextAlignment::MiddleCenter) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = alignment;
    return label;
  }

  std::shared_ptr<const Font> font_;
  UiView view_;
};

TEST_F(UiViewTest, ImagesAreDrawnWhereTheLayoutPutsThemChildrenOverParents) {
  GameObject& panel = Box(*root_, "Panel", {100, -200, 0}, {400, 300, 0});
  panel.GetComponent<Image>()->color = {0.2f, 0.3f, 0.4f, 1.0f};
  GameObject& icon = Box(panel, "Icon", {-50, 0, 0}, {40, 20, 0});
  // The scale works about the icon's centre, which stays at 320 - 25 = 295. Its 40 units become
  // 80, or 40 pixels, and so it spans 275 to 315.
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
  // Corners run from the bottom left to the bottom right and then the top right, so corner 1 takes
  // its x from one and its y from the other.
  for (const auto& c : cases) {
    EXPECT_EQ(quads[c.quad].corners[0], c.bottomLeft) << c.quad;
    EXPECT_EQ(quads[c.quad].corners[2], c.topRight) << c.quad;
    EXPECT_EQ(quads[c.quad].corners[1], (Vector3{c.topRight.x, c.bottomLeft.y, 0})) << c.quad;
  }
  EXPECT_EQ(quads[0].color, (Color{0.2f, 0.3f, 0.4f, 1.0f}));
  EXPECT_EQ(quads[0].texture, nullptr);
  EXPECT_FALSE(quads[0].clip);
  for (const UiQuad& quad : quads) {
    // The whole picture: a zero rectangle would show one texel of its corner.
    EXPECT_EQ(quad.uv.xMin, 0.0f);
    EXPECT_EQ(quad.uv.yMin, 0.0f);
    EXPECT_EQ(quad.uv.xMax, 1.0f);
    EXPECT_EQ(quad.uv.yMax, 1.0f);
  }
}

TEST_F(UiViewTest, RoundedCornersAndSoftEdgesScaleWithTheirObject) {
  GameObject& card = Box(*root_, "Card", {}, {400, 300, 0});
  card.transform().SetLocalScale({3, 3, 1});
  Image& image = *card.GetComponent<Image>();
  image.cornerRadius = 20.0f;
  image.softness = 4.0f;
  Box(*root_, "Plain", {}, {10, 10, 0});

  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  // Half a pixel a unit, three times over.
  EXPECT_FLOAT_EQ(quads[0].cornerRadius, 30.0f);
  // One unit is 0.5 * 3 = 1.5 pixels here, which turns the radius of 20 into 30 and the softness
  // of 4 into 6.
  EXPECT_FLOAT_EQ(quads[0].softness, 6.0f);
  EXPECT_EQ(quads[1].cornerRadius, 0.0f);
  EXPECT_EQ(quads[1].softness, 0.0f);
}

TEST_F(UiViewTest, HiddenAndInvisibleImagesDrawNothingAndLaterRootsDrawOnTop) {
  Box(*root_, "Hidden", {}, {10, 10, 0}).SetActive(false);
  Box(*root_, "Clear", {}, {10, 10, 0}).GetComponent<Image>()->color.a = 0.0f;
  GameObject& overlay = engine_.Scenes().ActiveScene().CreateObject("Overlay");
  overlay.AddComponent<UiRoot>().sortingOrder = 1;
  Box(overlay, "Top", {0, 0, 0}, {10, 10, 0}).GetComponent<Image>()->color = {1, 0, 0, 1};
  // This root existed before the overlay, so drawing in order of creation would put it first. With
  // order 2 against the overlay's 1 it has to come second.
  root_->GetComponent<UiRoot>()->sortingOrder = 2;
  Box(*root_, "Bottom", {0, 0, 0}, {10, 10, 0}).GetComponent<Image>()->color = {0, 0, 1, 1};

  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1})) << "the lower sorting order draws first";
  EXPECT_EQ(quads[1].color, (Color{0, 0, 1, 1}));
}

TEST_F(UiViewTest, AGroupFadesEverythingUnderItAndMayStayDrawnWhileHidden) {
  GameObject& panel = Box(*root_, "Panel", {}, {100, 100, 0});
  // A group's alpha multiplies its own object's image and all that lies below, nested groups
  // included. With the outer group at 0.5 the panel gets 0.8 * 0.5 = 0.4, while card and label get
  // 0.5 * 0.5 = 0.25.
  panel.GetComponent<Image>()->color = {0, 0, 0, 0.8f};
  UiGroup& group = panel.AddComponent<UiGroup>();
  GameObject& card = Box(panel, "Card", {}, {50, 50, 0});
  card.AddComponent<UiGroup>().alpha = 0.5f;
  Box(card, "Label", {}, {10, 10, 0});
  struct Case {
    const char* name;
    bool active;
    bool drawnWhileHidden;
    float alpha;
    std::vector<float> drawn;
  };
  for (const Case& c :
       {Case{"shown", true, false, 1.0f, {0.8f, 0.5f, 0.5f}}, Case{"fading", true, false, 0.5f, {0.4f, 0.25f, 0.25f}},
        Case{"hidden", false, false, 0.5f, {}}, Case{"fading out hidden", false, true, 0.5f, {0.4f, 0.25f, 0.25f}},
        Case{"faded out", false, true, 0.0f, {}}}) {
    // The cases share one tree, so each sets all three values and nothing is left over from the
    // case before. A hidden panel is drawn just when its group asks for it and its alpha is above
    // zero.
    panel.SetActive(c.active);
    group.drawnWhileHidden = c.drawnWhileHidden;
    group.alpha = c.alpha;
    std::vector<float> drawn;
    for (const UiQuad& quad : Quads()) drawn.push_back(quad.color.a);
    ASSERT_EQ(drawn.size(), c.drawn.size()) << c.name;
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_FLOAT_EQ(drawn[i], c.drawn[i]) << c.name << " quad " << i;
  }
}

TEST(CoveringQuadTest, OnlyAPlainOpaqueQuadOverTheWholeAreaHidesWhatIsBeneath) {
  const ScreenBox area{0, 0, 100, 200};
  const auto quad = [](ScreenBox box) {
    UiQuad q;
    q.corners = {
        Vector3{box.xMin, box.yMin, 0}, {box.xMax, box.yMin, 0}, {box.xMax, box.yMax, 0}, {box.xMin, box.yMax, 0}};
    q.color = {0.1f, 0.2f, 0.3f, 1.0f};
    return q;
  };
  // Reaches one pixel past the area on each side: a covering quad may overhang, it need not match
  // the edges.
  const UiQuad whole = quad({-1, -1, 101, 201});
  struct Case {
    const char* name;
    std::function<void(UiQuad&)> change;
    bool covers;
  };
  // Each change spoils one condition and leaves the rest. The turned quad still reaches over the
  // whole area, since its right edge leans outwards from 101 to 111, but it is refused because it
  // is no upright rectangle.
  const Case cases[] = {
      {"plain and opaque", [](UiQuad&) {}, true},
      {"see-through", [](UiQuad& q) { q.color.a = 0.9f; }, false},
      {"a picture", [](UiQuad& q) { q.texture = std::make_shared<const Texture>(); }, false},
      {"rounded", [](UiQuad& q) { q.cornerRadius = 4.0f; }, false},
      {"soft", [](UiQuad& q) { q.softness = 4.0f; }, false},
      {"clipped",
       [](UiQuad& q) {
         // The corners still enclose the area, but the window lets just 50 x 50 of its 100 x 200
         // pixels through.
         q.clip = ScreenBox{0, 0, 50, 50};
       },
       false},
      {"short of the top", [](UiQuad& q) { q.corners[2].y = q.corners[3].y = 150.0f; }, false},
      {"turned", [](UiQuad& q) { q.corners[2].x += 10.0f; }, false},
  };
  for (const Case& c : cases) {
    UiQuad changed = whole;
    c.change(changed);
    // The changed quad stands between two that are far too small, so the answer 1 can come from it
    // alone.
    const std::vector<UiQuad> quads = {quad({0, 0, 10, 10}), changed, quad({5, 5, 20, 20})};
    EXPECT_EQ(CoveringQuad(quads, area), c.covers ? std::optional<std::size_t>(1) : std::nullopt) << c.name;
  }
  // Quads 0 and 2 both cover. The later one is wanted because it hides the earlier one as well as
  // the small quad between them.
  EXPECT_EQ(CoveringQuad({whole, quad({0, 0, 10, 10}), whole}, area), std::optional<std::size_t>(2)) << "the last";
}

TEST_F(UiViewTest, ContentOfAScrollViewIsClippedToItsWindow) {
  // The window is 200 x 400 units, or 100 x 200 pixels, around the screen's centre (270, 480): x
  // from 220 to 320 and y from 380 to 580.
  GameObject& view = Box(*root_, "View", {0, 0, 0}, {200, 400, 0});
  GameObject& content = Box(view, "Content", {0, 0, 0}, {200, 1200, 0});
  view.AddComponent<ScrollView>().content = content.GetComponent<RectTransform>();
  // Its centre is 80 pixels above the outer one, at 560, and it is 50 pixels high, so it spans 535
  // to 585. The outer window cuts that at 580.
  GameObject& inner = Box(content, "InnerView", {0, 160, 0}, {100, 100, 0});
  // No content is set here, yet the child is still expected to be clipped to this view's window.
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
  // The failed picture costs its own quad and no other. The second build has to give the same
  // result without logging the failure again.
  EXPECT_EQ(Quads().size(), 1u);
  EXPECT_EQ(Quads().size(), 1u);
  const auto& lines = engine_.GetLog().Lines();
  // Counts log lines over both builds, so a report made on each build would give 2.
  const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("UI/NoSuchPicture") != std::string::npos;
  });
  EXPECT_EQ(mentions, 1);
}

TEST_F(UiViewTest, TextsDrawAsGlyphsOverTheirObjectsImageBeforeTheirChildren) {
  GameObject& button = Box(*root_, "Button", {100, -200, 0}, {400, 100, 0});
  // The text shares the button's object with its image, which gives the order image, A, B and then
  // the child.
  Label(button, "AB", 40, TextAlignment::MiddleLeft).color = {0.1f, 0.2f, 0.3f, 1.0f};
  Box(button, "Badge", {0, 0, 0}, {10, 10, 0});

  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FALSE(quads[0].distanceField) << "the image first";
  for (std::size_t i : {1u, 2u}) {
    EXPECT_TRUE(quads[i].distanceField) << i;
    EXPECT_EQ(quads[i].texture, font_->atlas) << i;
    EXPECT_EQ(quads[i].color, (Color{0.1f, 0.2f, 0.3f, 1.0f})) << i;
  }
  EXPECT_FALSE(quads[3].distanceField) << "the child's image last";
  // Half-size screen: the rectangle's left edge at 270 + 50 - 100 pixels, the line (40 units,
  // 20 pixels high) centred on 380 and filled by the glyphs' pictures; each picture starts
  // 2 pixels past its pen.
  EXPECT_FLOAT_EQ(quads[1].corners[0].x, 222.0f);
  // A font unit is 40 / 10 * 0.5 = 2 pixels. The advance of 10 moves the pen from 220 to 240, and
  // the picture's left offset of 1 adds 2 more.
  EXPECT_FLOAT_EQ(quads[2].corners[0].x, 242.0f);
  EXPECT_FLOAT_EQ(quads[1].corners[2].y, 390.0f);
  EXPECT_FLOAT_EQ(quads[1].corners[0].y, 370.0f);
}

TEST_F(UiViewTest, TextInAScrollViewIsClippedToItsWindow) {
  GameObject& view = Box(*root_, "View", {0, 0, 0}, {200, 400, 0});
  GameObject& content = Box(view, "Content", {0, 0, 0}, {200, 1200, 0});
  view.AddComponent<ScrollView>().content = content.GetComponent<RectTransform>();
  // The label sits on the content itself, so its glyph is quad 2, after the images of the view and
  // the content.
  Label(content, "A", 40);
  const std::vector<UiQuad> quads = Quads();
  ASSERT_EQ(quads.size(), 3u);
  ASSERT_TRUE(quads[2].clip);
  EXPECT_FLOAT_EQ(quads[2].clip->yMin, 380);
  EXPECT_FLOAT_EQ(quads[2].clip->yMax, 580);
}

TEST_F(UiViewTest, EmptyHiddenOrClearTextsDrawNothing) {
  // Four texts, each kept out for a reason of its own: no characters, an inactive object, a clear
  // colour and a size of zero. The images of Clear and Tiny are the two quads left, as the zero
  // alpha is set on the text and not on the image.
  Label(*root_, "", 40);
  GameObject& hidden = Box(*root_, "Hidden", {}, {100, 100, 0});
  Label(hidden, "A", 40);
  hidden.SetActive(false);
  Label(Box(*root_, "Clear", {}, {100, 100, 0}), "A", 40).color.a = 0.0f;
  Label(Box(*root_, "Tiny", {}, {100, 100, 0}), "A", 0);
  EXPECT_EQ(Quads().size(), 2u) << "only the two images that are shown";
}

TEST_F(UiViewTest, AButtonsOwnGraphicsAreTintedByItsLook) {
  GameObject& object = Box(*root_, "Button", {0, 0, 0}, {200, 200, 0});
  object.GetComponent<Image>()->color = {1.0f, 0.5f, 1.0f, 1.0f};
  Label(object, "A", 40).color = {0.0f, 0.0f, 1.0f, 1.0f};
  Button& button = object.AddComponent<Button>();
  GameObject& child = Box(object, "Child", {0, 0, 0}, {10, 10, 0});
  child.GetComponent<Image>()->color = {0.0f, 1.0f, 0.0f, 1.0f};

  // Until the press the image keeps its own colour, so the darker values below come from the
  // button's state.
  EXPECT_EQ(Quads()[0].color, (Color{1.0f, 0.5f, 1.0f, 1.0f}));
  Press({0, 0, 0});
  ASSERT_TRUE(button.Pressed());
  std::vector<UiQuad> quads = Quads();
  // The pressed look multiplies red, green and blue by 0.78, so the green of 0.5 becomes 0.39, and
  // alpha stays at 1.
  EXPECT_EQ(quads[0].color, (Color{0.78f, 0.39f, 0.78f, 1.0f}));
  EXPECT_EQ(quads[1].color, (Color{0.0f, 0.0f, 0.78f, 1.0f}));
  EXPECT_EQ(quads[2].color, (Color{0.0f, 1.0f, 0.0f, 1.0f})) << "the label of a child keeps its colour";
  // The press is ended first, so that the next look comes from the button not being interactable.
  // That look also halves the alpha.
  Release({0, 0, 0});
  button.interactable = false;
  quads = Quads();
  EXPECT_EQ(quads[0].color, (Color{0.78f, 0.39f, 0.78f, 0.5f}));
}

TEST(UiViewFontTest, WithoutTheFontTextsAreLeftOutAndReportedOnce) {
  // The view below gets no font and has to look for one through this engine, whose resource folder
  // is a path chosen not to exist.
  Engine engine("/nonexistent");
  GameObject& root = engine.Scenes().ActiveScene().CreateObject("UIRoot");
  root.AddComponent<UiRoot>();
  root.AddComponent<RectTransform>();
  root.AddComponent<Text>().text = "A";
  UiView view;
  // The text is the one thing to draw, so leaving it out gives an empty list rather than an error.
  EXPECT_TRUE(view.Build(engine).empty());
  EXPECT_TRUE(view.Build(engine).empty());
  const auto& lines = engine.GetLog().Lines();
  const auto mentions = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Fonts/Quicksand") != std::string::npos;
  });
  EXPECT_EQ(mentions, 1);
}

}  // namespace
}  // namespace pellora
