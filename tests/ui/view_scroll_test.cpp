/*
 * Tests paging in a horizontal scroll view: where the pages rest, how far a drag must go to turn
 * one, and how the dots mark the current page. Build writes templates for a chosen page count and
 * starts an engine on them; Drag then feeds pointer events and lets the page tween finish. After
 * that the page index, the scroll position and the dot colours must agree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "scenes/component_types.h"
#include "tests/platform/prefs/temp_folder.h"
#include "ui/view_scroll.h"

namespace pellora {
namespace {

// A 400-unit view over `pages` pages of 400 units, with a dot per page, on a 1080 x 1920 screen
// whose centre is the view's centre.
class ViewScrollTest : public ::testing::Test {
 protected:
  // Half the 1080 x 1920 screen, so a press here lands in the middle of the view.
  static constexpr Vector3 kCentre{540.0f, 960.0f, 0.0f};

  // Each call starts a new engine, so one test may run several cases.
  void Build(int pages) {
    std::string children;
    // Page centres are measured from the content's left edge, where its pivot lies: 200, 600 and
    // 1000 for three pages. Adjacent 400-unit pages then leave no gap.
    for (int i = 0; i < pages; ++i) {
      children += std::string(i == 0 ? "" : ",") + R"({"name": "Page", "position": [)" + std::to_string(200 + 400 * i) +
                  R"(, 0, 0], "components": [{"type": "RectTransform", "sizeDelta": [400, 200, 0]}]})";
    }
    std::ofstream(folder_.Path() / "Dot.json") << R"({"components": [{"type": "Image"}]})";
    std::ofstream(folder_.Path() / "Pager.json") << R"({"components": [{"type": "UiRoot"}], "children": [
      {"name": "View", "components": [
        {"type": "RectTransform", "sizeDelta": [400, 200, 0]}, {"type": "Image"},
        {"type": "ScrollView", "content": "View/Content", "vertical": false},
        {"type": "ViewScroll", "selectedImagesParent": "Dots", "selectedImagePrefab": "Dot"}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform", "anchorMin": [0, 0.5, 0],
         "anchorMax": [0, 0.5, 0], "pivot": [0, 0.5, 0], "sizeDelta": [)" +
                                                        std::to_string(400 * pages) + R"(, 200, 0]}],
         "children": [)" + children + R"(]}]},
      {"name": "Dots", "position": [0, -400, 0]}]})";
    // The old engine is destroyed before the new one is made, so two never exist at once. The
    // pointers into the old scene are dead from here until they are set again below.
    engine_.reset();
    engine_ = std::make_unique<Engine>(folder_.Path());
    engine_->GetScreen() = {1080, 1920};
    RegisterGameComponents(engine_->GetResources().Registry());
    GameObject& root = engine_->GetResources().Instantiate(*engine_->GetResources().LoadTemplate("Pager"),
                                                           engine_->Scenes().ActiveScene());
    GameObject& view = *root.Children()[0];
    pager_ = view.GetComponent<ViewScroll>();
    view_ = view.GetComponent<ScrollView>();
    dots_ = root.Children()[1].get();
    RunFrames(1);
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame(1.0f / 60.0f);
  }

  // A press on the view's centre and a release `dx` pixels to the right of it, then the page tween.
  void Drag(float dx) {
    // Press and release need a frame between them to arrive as separate events. A negative dx
    // releases to the left and asks for the next page. The 30 frames, half a second, must cover
    // the page tween.
    engine_->GetInput().QueuePointerDown(kCentre);
    RunFrames(1);
    engine_->GetInput().QueuePointerUp(kCentre + Vector3{dx, 0.0f, 0.0f});
    RunFrames(30);
  }

  // Colours come in the order of the dots' children, which matches the page order, so index n
  // belongs to page n.
  std::vector<Color> DotColours() const {
    std::vector<Color> colours;
    for (const auto& dot : dots_->Children()) colours.push_back(dot->GetComponent<Image>()->color);
    return colours;
  }

  // The folder is declared before the engine and therefore outlives it. The three plain pointers
  // below do not own their objects, which belong to the engine's scene.
  testing::TempFolder folder_;
  std::unique_ptr<Engine> engine_;
  ViewScroll* pager_ = nullptr;
  ScrollView* view_ = nullptr;
  GameObject* dots_ = nullptr;
};

TEST_F(ViewScrollTest, ThreePagesSitAtTheStartMiddleAndEnd) {
  Build(3);
  // Three pages make 1200 units of content in a 400-unit view, leaving 800 to scroll. Page n rests
  // at 400 * n / 800, giving 0, 0.5 and 1.
  EXPECT_EQ(pager_->ScrollItemNorPos(), (std::vector<float>{0.0f, 0.5f, 1.0f}));
  EXPECT_EQ(view_->decelerationRate, 0.0f);
  EXPECT_EQ(DotColours(),
            (std::vector<Color>{ViewScroll::CurrentDotColor, ViewScroll::DotColor, ViewScroll::DotColor}));
}

TEST_F(ViewScrollTest, OnlyADragOfMoreThanAHundredPixelsTurnsOnePage) {
  struct Case {
    int startPage;
    float dx;
    int page;
  };
  const Case cases[] = {
      {0, -101.0f, 1},  // left: the next page
      {0, -100.0f, 0},  // not more than 100
      {0, 300.0f, 0},   // right of the first page: nowhere to go
      {1, 101.0f, 0},   // right: the page before
      {0, -900.0f, 1},  // however long, one page
      {2, -300.0f, 2},  // left of the last page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from page " + std::to_string(c.startPage) + " by " + std::to_string(c.dx));
    Build(3);
    // Index and scroll position are set together; setting one alone would start the drag from a
    // state in which they disagree.
    pager_->curScollIndex = c.startPage;
    view_->SetHorizontalNormalizedPosition(pager_->ScrollItemNorPos()[static_cast<std::size_t>(c.startPage)]);
    Drag(c.dx);
    EXPECT_EQ(pager_->curScollIndex, c.page);
    // The position ends a tween and is compared with a small tolerance. Page 1 of three is
    // expected at 0.5 * 1 = 0.5.
    EXPECT_NEAR(view_->HorizontalNormalizedPosition(), 0.5f * static_cast<float>(c.page), 1e-4f);
    std::vector<Color> expected(3, ViewScroll::DotColor);
    expected[static_cast<std::size_t>(c.page)] = ViewScroll::CurrentDotColor;
    EXPECT_EQ(DotColours(), expected);
  }
}

TEST_F(ViewScrollTest, ASinglePageStaysAtTheStart) {
  // With one page the content is as wide as the view, so the scrollable width is 400 - 400 = 0.
  // The page position must still come out as 0, not as a division by zero, and a long drag has no
  // page to turn to.
  Build(1);
  EXPECT_EQ(pager_->ScrollItemNorPos(), std::vector<float>{0.0f});
  Drag(-300.0f);
  EXPECT_EQ(pager_->curScollIndex, 0);
  EXPECT_EQ(view_->HorizontalNormalizedPosition(), 0.0f);
  EXPECT_EQ(DotColours(), std::vector<Color>{ViewScroll::CurrentDotColor});
}

}  // namespace
}  // namespace pellora
