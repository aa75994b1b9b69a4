/*
 * Drives the hint hand, a picture that slides over the board to show the next swipe, and checks
 * what it shows, where it sits and when it goes away. The fixture writes a small track as level 1
 * and boots the scene on it. The hand is then raised either by calling ShowHintGesture directly,
 * which tests its motion alone, or by GenerateLevel(true), which builds the level in hint mode and
 * lets the level pick the direction. Time advances only through RunFrames and RunSeconds, so each
 * check belongs to a known moment of the hand's 1.4 s loop or to a board at rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/const.h"
#include "level/level.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

// Three straight tiles along Z; the player ball at the south end rolls Up to the north end and
// Down back again. No hole, so the level never ends.
const char* const TrackLevel = R"({"components": [{"type": "Level", "hintDir": ["Up", "Down", "Left"]}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
  {"template": "Board/Tile_Straight", "position": [-2, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [2, 0, 1]},
  {"template": "Board/Hole", "position": [2, 0, 1]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]}]})";

class HintGestureTest : public UiSceneFixture {
 protected:
  // The level is written before the boot, so that the scene comes up on the track. The default
  // size has its centre at (540, 960), the point the swipes below start from.
  void Start(int width = 1080, int height = 1920) {
    WriteLevel(1, TrackLevel);
    Boot(1, width, height);
  }
  // Counts by name among the root's direct children, so a second gesture left beside the current
  // one shows up as 2. A destroyed one goes at the end of its frame, so callers run a frame first.
  std::size_t GestureObjects() {
    std::size_t count = 0;
    for (const auto& child : ui().gameObject().Children()) count += child->Name() == "HintGesture" ? 1 : 0;
    return count;
  }
  // The moving picture is the gesture's first child; the gesture itself stays at the ball. Only
  // usable once a gesture has been shown.
  Transform& Hand() { return ui().gesture->transform().GetChild(0); }
  float HandAlpha() { return Hand().gameObject().GetComponent<Image>()->color.a; }
  Vector3 BallScreen() {
    const Camera* camera = engine().FindWithTag("MainCamera")->GetComponent<Camera>();
    return camera->WorldToScreenPoint(levels().curLevel->player->Position());
  }
  // A swipe from the screen centre, then time for the ball to come to rest.
  void SwipeAndSettle(Vector3 direction) {
    // An Up swipe runs from (540, 960) to (540, 1260). The two seconds matter because the next
    // hint is judged on the board at rest, not on one still rolling.
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + direction * 300.0f);
    RunSeconds(2.0f);
  }
  // One board unit as the camera shows it, in the UI root's units.
  float TileOnScreen(Vector3 world) {
    // Projects the point and its neighbour one unit along X, brings both into the root's units and
    // takes the flat distance, dropping depth. The hand's local position is in the same units, so
    // the two compare directly. The vertical directions are held to this X measure as well.
    const Camera* camera = engine().FindWithTag("MainCamera")->GetComponent<Camera>();
    const UiRoot& root = *ui().gameObject().GetComponent<UiRoot>();
    const Vector3 a = root.ScreenToLocal(camera->WorldToScreenPoint(world));
    const Vector3 b = root.ScreenToLocal(camera->WorldToScreenPoint(world + Vector3{1, 0, 0}));
    return std::hypot(b.x - a.x, b.y - a.y);
  }
  const std::string& Counter() { return engine().Find("text_Coin")->GetComponent<Text>()->text; }
};

TEST_F(HintGestureTest, SlidesTheHandOneTileInEveryLoop) {
  Start();
  const Vector3 ball = levels().curLevel->player->Position();
  ui().ShowHintGesture(Direction::Left, ball);
  const float tile = TileOnScreen(ball);
  const Vector3 start = Hand().LocalPosition();
  // Read before any frame has run: the hand starts clear, so it cannot flash up at full strength.
  EXPECT_EQ(HandAlpha(), 0.0f);
  // Frames of 1/60 s: 18 frames are 0.3 s, 66 are 1.1 s, 84 one whole loop of 1.4 s.
  for (int loop = 0; loop < 2; ++loop) {
    RunFrames(18);
    EXPECT_NEAR(HandAlpha(), 1.0f, 0.01f) << "faded in, loop " << loop;
    // Still at the start after the fade in: the slide begins only when the hand is fully visible.
    EXPECT_NEAR(Hand().LocalPosition().x, start.x, 0.5f);
    // Frame 42 of the loop, halfway through the slide that lasts from frame 18 to frame 66.
    RunFrames(24);
    EXPECT_LT(Hand().LocalPosition().x, start.x - 1.0f) << "sliding, loop " << loop;
    RunFrames(24);
    EXPECT_NEAR(Hand().LocalPosition().x, start.x - tile, 0.5f) << "slid a tile, loop " << loop;
    EXPECT_NEAR(Hand().LocalPosition().y, start.y, 1e-3f);
    // Frames 66 to 84 fade the hand out. The second pass measures from the same start, so the hand
    // must be back there by the time it is visible again.
    RunFrames(18);
    EXPECT_NEAR(HandAlpha(), 0.0f, 0.01f) << "faded out, loop " << loop;
  }
}

// The hand points at the ball from beside it: at no moment of its travel does its picture
// cover the ball, whichever way it shows, and it ends a whole tile from where it began.
TEST_F(HintGestureTest, TheHandTravelsATileBesideTheBallAndNeverOverIt) {
  Start();
  const Vector3 ball = levels().curLevel->player->Position();
  const Vector3 onScreen = BallScreen();
  for (Direction dir : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
    ui().ShowHintGesture(dir, ball);
    const float tile = TileOnScreen(ball);
    const Vector3 start = Hand().LocalPosition();
    // The ball's disc on the screen: a radius below a quarter of a tile.
    const float radius = 0.25f * tile * ui().gameObject().GetComponent<UiRoot>()->ScaleFactor();
    // One whole loop, a frame at a time, so the fades are covered as well as the slide.
    for (int frame = 0; frame < 84; ++frame) {
      RunFrames(1);
      const ScreenBox box = BoxOnScreen(Hand().gameObject());
      // Clamping the ball's centre into the picture's box gives the box's nearest point. With a
      // box from x 600 to 700 and a ball at 540 that is 600, 60 pixels off; a centre inside the
      // box gives distance 0 and fails.
      const float nearX = std::clamp(onScreen.x, box.xMin, box.xMax);
      const float nearY = std::clamp(onScreen.y, box.yMin, box.yMax);
      EXPECT_GT(std::hypot(nearX - onScreen.x, nearY - onScreen.y), radius) << NameOf(dir) << ", frame " << frame;
    }
    // Shown again to start the loop afresh; 18 frames of fade and 48 of slide then stop at the far
    // end of the travel.
    ui().ShowHintGesture(dir, ball);
    RunFrames(18 + 48);
    const Vector3 travelled = Hand().LocalPosition() - start;
    EXPECT_NEAR(Vector3::Distance(travelled, Vector3::Zero()), tile, 0.5f) << NameOf(dir);
    // The length alone would pass a hand sliding the opposite way; its projection on the direction
    // would then be about minus one tile.
    EXPECT_GT(Vector3::Dot(travelled, Const::DirectionVector(dir)), tile - 0.5f) << NameOf(dir) << " its way";
  }
}

TEST_F(HintGestureTest, ASecondShowReplacesOnlyTheHintSequence) {
  Start();
  PlayerData::GetInstance().AddCoin(100);
  // Taken after the coins are added, so the counter's running tween is part of the baseline and
  // must survive both shows.
  const std::size_t before = engine().Tweens().RunningCount();
  ui().ShowHintGesture(Direction::Up, {0, 0, 0});
  // Keeps a handle on the first sequence, since the second show puts a new one in hintTween.
  const Sequence first = ui().hintTween;
  ui().ShowHintGesture(Direction::Right, {0, 0, 0});
  RunFrames(1);
  EXPECT_EQ(GestureObjects(), 1u);
  EXPECT_EQ(engine().Tweens().RunningCount(), before + 1) << "one hint sequence besides the count";
  EXPECT_FALSE(first.Active());
  RunSeconds(1.0f);
  // Reaching 100 proves that replacing the hint did not stop unrelated tweens, which the running
  // count alone would not tell.
  EXPECT_EQ(Counter(), "100") << "the count ran to its end";
  EXPECT_TRUE(ui().hintTween.Active());
  EXPECT_EQ(ui().GestureDirection(), Direction::Right);
}

// A screen size in pixels.
struct ScreenCase {
  int width;
  int height;
};

// WithParamInterface adds the parameter to a fixture that already has its test base; TestWithParam
// would bring in a second one.
class GesturePlacement : public HintGestureTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GesturePlacement, SitsOverThePlayerBallOnEveryScreen) {
  Start(GetParam().width, GetParam().height);
  levels().GenerateLevel(true);
  ASSERT_TRUE(ui().GestureShown());
  const UiRoot& root = *ui().gameObject().GetComponent<UiRoot>();
  const Vector3 projected = BallScreen();
  // Depth is dropped, because the gesture lies flat in the UI and its screen point has z 0.
  const Vector3 ball{projected.x, projected.y, 0};
  EXPECT_EQ(root.LocalToScreen(ui().gesture->transform().LocalPosition()), ball);
  // Only at scale 1 is a UI unit one pixel. There a ball at (540, 500) on a 1080 by 1920 screen
  // puts the gesture at (0, -460).
  if (root.ScaleFactor() == 1.0f) {
    const Vector3 offset{ball.x - GetParam().width * 0.5f, ball.y - GetParam().height * 0.5f, 0};
    EXPECT_EQ(ui().gesture->transform().LocalPosition(), offset) << "pixels from the centre";
  }
}

// The first two and the last share one shape at different scales; 1080 by 2400 is a taller shape.
INSTANTIATE_TEST_SUITE_P(Screens, GesturePlacement,
                         ::testing::Values(ScreenCase{1080, 1920}, ScreenCase{540, 960}, ScreenCase{1080, 2400},
                                           ScreenCase{1440, 2560}));

TEST_F(HintGestureTest, HidingKeepsTheObjectAndDestroyingMakesTheNextShowBuildANewOne) {
  Start();
  ui().ShowHintGesture(Direction::Up, {0, 0, 0});
  // Kept for comparing addresses only; it is not followed after the destroy below.
  GameObject* made = ui().gesture.Get();
  ui().HideHintGesture();
  EXPECT_FALSE(ui().GestureShown());
  EXPECT_TRUE(ui().hintTween.Active()) << "runs on unseen";
  ui().ShowHintGesture(Direction::Down, {0, 0, 0});
  EXPECT_EQ(ui().gesture.Get(), made);
  EXPECT_TRUE(ui().GestureShown());

  ui().DestroyHintGesture();
  ui().ShowHintGesture(Direction::Left, {0, 0, 0});
  // The old object lives until the frame ends, so the new one cannot have taken its address and
  // the comparison is sound.
  EXPECT_NE(ui().gesture.Get(), made) << "not the one going away at the end of this frame";
  RunFrames(1);
  EXPECT_EQ(GestureObjects(), 1u);
  EXPECT_TRUE(ui().GestureShown());
  EXPECT_TRUE(ui().hintTween.Active());
}

// The UI draws its root's children in order, so the hand must sit between the in-level panel
// and every panel that covers the board.
TEST_F(HintGestureTest, TheHandDrawsAboveTheInLevelPanelAndBelowEveryOtherPanel) {
  Start();
  ui().ShowHintGesture(Direction::Up, {0, 0, 0});
  const auto& children = ui().gameObject().Children();
  // Finds a child's place in the drawing order. A missing name is reported as a failure, and the 0
  // returned merely lets the test go on.
  const auto placeOf = [&](std::string_view name) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (children[i]->Name() == name) return i;
    }
    ADD_FAILURE() << "no " << name;
    return std::size_t{0};
  };
  const std::size_t hand = placeOf("HintGesture");
  EXPECT_GT(hand, placeOf(NameOf(Panel::MainPanel)));
  for (Panel panel : AllPanels) {
    if (panel == Panel::MainPanel) continue;
    EXPECT_LT(hand, placeOf(NameOf(panel))) << NameOf(panel);
  }
  EXPECT_LT(hand, placeOf("LevelSelectPanel"));
}

TEST_F(HintGestureTest, TheLevelEndCheckHidesTheGesture) {
  Start();
  levels().GenerateLevel(true);
  ASSERT_TRUE(ui().GestureShown());
  // Called directly, with no move played and no frame run, so the hiding can come only from the
  // check itself.
  game().CheckLevelEnd();
  EXPECT_FALSE(ui().GestureShown());
}

TEST_F(HintGestureTest, ThreeHintDirectionsAreShownOneStepAfterAnother) {
  Start();
  RunFrames(2);
  levels().GenerateLevel(true);
  EXPECT_EQ(ui().GestureDirection(), Direction::Up);
  EXPECT_TRUE(ui().GestureShown());
  // The index counts the hints already shown, so it stands at 1 while the first of the three is on
  // the screen.
  EXPECT_EQ(levels().curLevel->hintDirIndex, 1);

  struct Step {
    Vector3 swipe;
    Direction shown;
    int index;
  };
  // Each row holds the swipe that follows the hint on show, then the hint and index expected once
  // the ball rests: Up brings Down and 2, Down brings Left and 3.
  for (const Step& step : {Step{{0, 1, 0}, Direction::Down, 2}, Step{{0, -1, 0}, Direction::Left, 3}}) {
    const Vector3 start = levels().curLevel->player->Position();
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + step.swipe * 300.0f);
    EXPECT_FALSE(ui().GestureShown()) << "an accepted swipe hides the gesture";
    RunSeconds(2.0f);
    // Guards the steps: a swipe that moved nothing would say nothing about the next hint.
    EXPECT_NE(levels().curLevel->player->Position(), start);
    EXPECT_TRUE(ui().GestureShown());
    EXPECT_EQ(ui().GestureDirection(), step.shown);
    EXPECT_EQ(levels().curLevel->hintDirIndex, step.index);
  }
  SwipeAndSettle({0, 1, 0});
  EXPECT_FALSE(ui().GestureShown()) << "no fourth hint";
  EXPECT_EQ(levels().curLevel->hintDirIndex, 3);
}

// What the hand shows as the player follows the hints, leaves them and undoes: the stored
// solution's step for the board in play, or nothing once the board has left the solution.
TEST_F(HintGestureTest, TheHandFollowsTheBoardInPlayThroughUndos) {
  // One player action and what the hand must show after it; the swipe is left empty for an undo.
  struct Move {
    enum { Swipe, Undo } kind;
    Vector3 swipe;
    std::optional<Direction> shown;  // none: no hand
  };
  struct Case {
    const char* name;
    const char* hints;
    std::vector<Move> moves;
  };
  const Vector3 up{0, 1, 0};
  const Vector3 down{0, -1, 0};
  // In the second case both hints are Up. The first swipe follows the solution, the Down swipe
  // leaves it and the hand goes, and the undo returns to the board after one Up, where the second
  // Up is due again.
  const std::vector<Case> cases = {
      {"followed, then undone step by step",
       R"(["Up", "Down", "Left"])",
       {{Move::Swipe, up, Direction::Down},
        {Move::Swipe, down, Direction::Left},
        {Move::Undo, {}, Direction::Down},
        {Move::Undo, {}, Direction::Up},
        {Move::Swipe, up, Direction::Down}}},
      {"left, then undone back onto it",
       R"(["Up", "Up"])",
       {{Move::Swipe, up, Direction::Up}, {Move::Swipe, down, std::nullopt}, {Move::Undo, {}, Direction::Up}}},
  };
  for (const Case& c : cases) {
    std::string level = TrackLevel;
    // Swaps the track's hint list for the case's own. The searched text must match TrackLevel
    // exactly: if it is not found, replace throws out_of_range.
    level.replace(level.find(R"(["Up", "Down", "Left"])"), std::string(R"(["Up", "Down", "Left"])").size(), c.hints);
    WriteLevel(1, level);
    Boot(1);
    levels().GenerateLevel(true);
    ASSERT_EQ(ui().GestureDirection(), Direction::Up) << c.name;
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      const Move& move = c.moves[i];
      if (move.kind == Move::Swipe) {
        SwipeAndSettle(move.swipe);
      } else {
        levels().Undo();
        RunFrames(3);
      }
      const std::string at = std::string(c.name) + ", move " + std::to_string(i + 1);
      EXPECT_EQ(ui().GestureShown(), move.shown.has_value()) << at;
      if (move.shown) {
        // The direction is compared only when a hand is due; a hidden gesture's direction is not
        // checked.
        EXPECT_EQ(ui().GestureDirection(), move.shown) << at;
      }
    }
  }
}

TEST_F(HintGestureTest, ALevelLoadedOrRestartedOutsideHintModeShowsNoOldHand) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*load)(LevelManager&);
  };
  for (const Case& c : {Case{"restart", [](LevelManager& lm) { lm.GenerateLevel(false); }},
                        Case{"next level", [](LevelManager& lm) { lm.NextLevel(); }}}) {
    // Boots anew for each case, so the hand seen before the load belongs to this case's own hint
    // mode.
    Start();
    levels().GenerateLevel(true);
    ASSERT_TRUE(ui().GestureShown()) << c.name;
    c.load(levels());
    RunFrames(3);
    EXPECT_FALSE(ui().GestureShown()) << c.name;
  }
}

}  // namespace
}  // namespace pellora
