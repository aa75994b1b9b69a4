#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ball.h"
#include "board/tile.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_root.h"
#include "tests/test_case_names.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

// How far a ball's ring reaches from its centre, in board units.
constexpr float RingRadius = 0.36f;

struct Shape {
  const char* name;
  int width;
  int height;
  SafeInsets insets;
  bool banner;
  // The game's column less the system strips, worked out by hand (y up from the bottom): the
  // top inset comes off the top, the bottom inset off the bottom.
  ScreenBox safe;
};

struct Placed {
  std::string name;
  ScreenBox box;
};

// The comparisons are strict, so boxes that merely touch do not overlap: with x ranges 0 to 10 and
// 10 to 20, the test 10 < 10 fails.
bool Overlap(const ScreenBox& a, const ScreenBox& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// Half a pixel of slack on each side keeps rounding in the layout from failing a control that sits
// exactly on the edge.
bool Inside(const ScreenBox& inner, const ScreenBox& outer) {
  constexpr float Slack = 0.5f;
  return inner.xMin >= outer.xMin - Slack && inner.yMin >= outer.yMin - Slack && inner.xMax <= outer.xMax + Slack &&
         inner.yMax <= outer.yMax + Slack;
}

// An inactive object ends the walk for its whole subtree. A fully transparent graphic is left out,
// but its children are still visited, since they may be visible.
void CollectGraphics(const GameObject& object, std::vector<Placed>& out) {
  if (!object.ActiveSelf()) return;
  if (const auto* graphic = object.GetComponent<Graphic>(); graphic != nullptr && graphic->color.a > 0.0f) {
    out.push_back({object.Name(), BoxOnScreen(object)});
  }
  for (const auto& child : object.Children()) CollectGraphics(*child, out);
}

class ScreenLayoutTest : public UiSceneFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  // What the player sees of the board: every tile and every ball with its ring.
  std::vector<Placed> Board() {
    // Projects a square lying flat in the board's x-z plane by two opposite corners. Taking them
    // as the box's minimum and maximum relies on screen x growing with world x, and screen y with
    // world z. A tile with half size 0.5 covers one board unit; a ball's ring covers 0.72.
    const Camera& camera = *levels()._camera;
    const auto square = [&](Vector3 centre, float half) {
      const Vector3 low = camera.WorldToScreenPoint(centre - Vector3(half, 0, half));
      const Vector3 high = camera.WorldToScreenPoint(centre + Vector3(half, 0, half));
      return ScreenBox{low.x, low.y, high.x, high.y};
    };
    std::vector<Placed> board;
    for (const Tile* tile : engine().FindObjectsOfType<Tile>()) {
      board.push_back({tile->gameObject().Name(), square(tile->transform().Position(), 0.5f)});
    }
    for (const Ball* ball : engine().FindObjectsOfType<Ball>()) {
      board.push_back({ball->gameObject().Name(), square(ball->transform().Position(), RingRadius)});
    }
    return board;
  }

  // The controls over the level: the in-level panel's and the coin counter's pictures and
  // texts, and the banner when it shows.
  std::vector<Placed> Controls() {
    std::vector<Placed> controls;
    // Both panels are dereferenced without a check, so they must exist in the scene. The banner
    // object may be absent and is tested for null.
    for (const char* panel : {"MainPanel", "GlobalPanel"}) CollectGraphics(*engine().Find(panel), controls);
    if (const GameObject* banner = engine().Find("SampleBannerBar"))
      controls.push_back({"banner", BoxOnScreen(*banner)});
    return controls;
  }
};

TEST_P(ScreenLayoutTest, NoTileOrBallLiesUnderAControlAndNoControlLeavesTheSafeArea) {
  const Shape shape = GetParam();
  // The first level and the largest board.
  for (const int level : {1, 50}) {
    Boot(level, shape.width, shape.height, shape.insets);
    if (shape.banner) {
      Ads().SetPlacementReady("Banner", true);
      Ads().ShowBannerAtBottom("Banner");
    }
    RunFrames(2);
    ASSERT_EQ(Ads().BannerShown(), shape.banner);
    const ScreenBox& safe = shape.safe;
    const ScreenBox computed = SafeBox(engine().GetScreen());
    EXPECT_EQ(computed.xMin, safe.xMin);
    EXPECT_EQ(computed.yMin, safe.yMin);
    EXPECT_EQ(computed.xMax, safe.xMax);
    EXPECT_EQ(computed.yMax, safe.yMax);
    const std::vector<Placed> controls = Controls();
    ASSERT_GT(controls.size(), 10u);
    const std::vector<Placed> board = Board();
    ASSERT_GT(board.size(), 3u);
    for (const Placed& control : controls) {
      EXPECT_TRUE(Inside(control.box, safe)) << control.name << " at level " << level;
      for (const Placed& piece : board) {
        EXPECT_FALSE(Overlap(piece.box, control.box))
            << piece.name << " under " << control.name << " at level " << level;
      }
    }
    for (const Placed& piece : board) EXPECT_TRUE(Inside(piece.box, safe)) << piece.name << " at level " << level;
    // Risen over the banner or laid out in columns, no button stands on another.
    std::vector<Placed> buttons;
    for (const Button* button : engine().FindObjectsOfType<Button>()) {
      if (button->gameObject().Parent() != nullptr && button->gameObject().Parent()->Name() == "SafeArea" &&
          button->gameObject().Parent()->Parent()->Name() == "MainPanel") {
        buttons.push_back({button->gameObject().Name(), BoxOnScreen(button->gameObject())});
      }
    }
    ASSERT_EQ(buttons.size(), 6u);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        EXPECT_FALSE(Overlap(buttons[i].box, buttons[j].box)) << buttons[i].name << " on " << buttons[j].name;
      }
    }
  }
}

// Turned on its side, a tablet gives the board at least the size it has upright: the controls
// stand beside it and it takes the screen's height. Every level, since their shapes differ.
class BoardSizeTest : public UiSceneFixture {
 protected:
  float TilePixels() {
    const Camera& camera = *levels()._camera;
    return camera.WorldToScreenPoint({1, 0, 0}).x - camera.WorldToScreenPoint({0, 0, 0}).x;
  }
};

TEST_F(BoardSizeTest, ALandscapeTabletShowsEveryBoardAtLeastAsLargeAsPortrait) {
  for (int level = 1; level <= 50; ++level) {
    Boot(level, 1536, 2048);
    RunFrames(2);
    const float upright = TilePixels();
    Boot(level, 2048, 1536);
    RunFrames(2);
    EXPECT_GE(TilePixels(), upright - 0.01f) << "level " << level;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Phones, ScreenLayoutTest,
    ::testing::Values(Shape{"phone390x844", 390, 844, {0, 47, 0, 34}, false, {0, 34, 390, 797}},
                      Shape{"phone1080x1920", 1080, 1920, {}, false, {0, 0, 1080, 1920}},
                      Shape{"phone1080x1920banner", 1080, 1920, {}, true, {0, 0, 1080, 1920}},
                      Shape{"phone1170x2532banner", 1170, 2532, {0, 141, 0, 102}, true, {0, 102, 1170, 2391}},
                      Shape{"tablet1536x2048", 1536, 2048, {}, false, {0, 0, 1536, 2048}},
                      Shape{"tablet2048x1536", 2048, 1536, {}, false, {0, 0, 2048, 1536}},
                      Shape{"tablet2048x1536banner", 2048, 1536, {}, true, {0, 0, 2048, 1536}},
                      // Landscape: the side insets come off the left and right.
                      Shape{"phone844x390", 844, 390, {47, 0, 47, 21}, false, {47, 21, 797, 390}},
                      Shape{"phone2532x1170banner", 2532, 1170, {141, 0, 141, 63}, true, {141, 63, 2391, 1170}},
                      // The game draws on the whole window, whatever its shape.
                      Shape{"window1280x720banner", 1280, 720, {}, true, {0, 0, 1280, 720}}),
    ::pellora::testing::CaseName{});

}  // namespace
}  // namespace pellora
