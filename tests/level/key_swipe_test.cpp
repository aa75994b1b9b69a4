/*
 * Plays the game scene through JSON automation commands and checks that the arrow keys and WASD
 * move the ball as swipes do, and that Escape opens and closes the pause panel. A command goes
 * from Ask through the automation session to the headless host, which drives the engine that Boot
 * made; the results are read directly from the level session and the UI root's children. Start has
 * to come first, since it builds that whole chain, and it can be called again for a fresh board. A
 * key command only takes effect once frames are advanced after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/ball.h"
#include "level/level_manager.h"
#include "platform/core/json.h"
#include "platform/host/automation_session.h"
#include "platform/host/headless_host.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

// The player ball between two straight tiles along the board's depth: it may go Up or Down.
const char* const UpOrDown = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [3, 0, 3]}, {"template": "Board/Hole", "position": [3, 0, 3]},
  {"template": "Board/PlayerBall", "position": [0, 0, 0.5]}]})";
// The same across the board: it may go Left or Right.
const char* const LeftOrRight = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0], "rotation": [0, 90, 0]},
  {"template": "Board/Tile_Straight", "position": [1, 0, 0], "rotation": [0, 90, 0]},
  {"template": "Board/Tile_Straight", "position": [3, 0, 3]}, {"template": "Board/Hole", "position": [3, 0, 3]},
  {"template": "Board/PlayerBall", "position": [0.5, 0, 0]}]})";

// The game scene driven as a script drives it: automation commands to the headless host.
class KeySwipeTest : public testing::UiSceneFixture {
 protected:
  // The session refers to the host and the host to the engine, so they are torn down in that order
  // before Boot replaces the engine, and built up again in reverse. The five frames let the
  // level's first step end, which the key tests take as their starting state.
  void Start(const char* level) {
    session_.reset();
    host_.reset();
    WriteLevel(1, level);
    Boot(1);
    host_.emplace(engine(), HeadlessHost::Options{});
    session_.emplace(*host_);
    Ask(R"({"cmd":"advance","frames":5})");
  }

  // A command that is not answered with ok fails the test but does not stop it; the message shows
  // both the command and the answer.
  void Ask(const std::string& line) {
    const Json answer = session_->Answer(line);
    EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
  }
  // The key goes down and the game reads it in one frame.
  void Key(const std::string& name) {
    // Pressing and advancing are separate commands, so a test can send a further key with Ask
    // beforehand and have both read in the same frame.
    Ask(R"({"cmd":"key","key":")" + name + R"("})");
    Ask(R"({"cmd":"advance","frames":1})");
  }
  void Settle() { Ask(R"({"cmd":"advance","seconds":1})"); }

  // Both boards hold a single ball, so index 0 is the player's. The reference is good only until
  // the next Start, which builds a new level.
  Ball& PlayerBall() { return *levels().Session().Balls().at(0); }
  Vector3 BallPosition() { return PlayerBall().gameObject().transform().Position(); }

  // Searches only the direct children of the UI root. A name that is not there fails the test and
  // gives null, which the callers below check for, so a renamed panel shows up as a failure and
  // not as a crash.
  GameObject* UiChild(const std::string& name) {
    for (const auto& child : ui().gameObject().Children()) {
      if (child->Name() == name) return child.get();
    }
    ADD_FAILURE() << "no " << name << " under the UI root";
    return nullptr;
  }
  bool Shown(const std::string& name) {
    const GameObject* child = UiChild(name);
    return child != nullptr && child->ActiveSelf();
  }
  void SetShown(const std::string& name, bool shown) {
    if (GameObject* child = UiChild(name)) child->SetActive(shown);
  }

 private:
  // Members are destroyed in reverse order, so the session declared after the host goes first, and
  // both go before the base class and its engine.
  std::optional<HeadlessHost> host_;
  std::optional<AutomationSession> session_;
};

// Each case plays the board twice, first with a swipe and then with the key, and compares the two
// outcomes. The last two cases press a key across the track, where neither way of playing may move
// the ball.
TEST_F(KeySwipeTest, EachKeyRollsTheBallWhereTheSwipeOfItsDirectionDoes) {
  struct Case {
    const char* key;
    const char* level;
    const char* swipe;
    bool moves;
  };
  const Case cases[] = {
      {"Up", UpOrDown, "Up", true},          {"W", UpOrDown, "Up", true},         {"Down", UpOrDown, "Down", true},
      {"S", UpOrDown, "Down", true},         {"Left", LeftOrRight, "Left", true}, {"A", LeftOrRight, "Left", true},
      {"Right", LeftOrRight, "Right", true}, {"D", LeftOrRight, "Right", true},   {"Left", UpOrDown, "Left", false},
      {"W", LeftOrRight, "Up", false},
  };
  for (const Case& c : cases) {
    // Comparing the pointers is enough, as the table holds the same two constants.
    const std::string name = std::string(c.key) + " on " + (c.level == UpOrDown ? "UpOrDown" : "LeftOrRight");
    Start(c.level);
    Ask(std::string(R"({"cmd":"swipe","direction":")") + c.swipe + R"("})");
    Settle();
    // Copied by value, because the second Start destroys the ball and the session they are read
    // from.
    const Vector3 swiped = BallPosition();
    const Direction swipedDir = PlayerBall().moveDir;
    const std::size_t swipedUndo = levels().Session().UndoCount();

    Start(c.level);
    const Vector3 start = BallPosition();
    // Both flags must be true beforehand, or finding them false after the key would not prove that
    // a move began a new step.
    ASSERT_TRUE(levels().Session().StepFinish() && levels().Session().HasShowHint())
        << name << ": the first step has ended";
    Key(c.key);
    EXPECT_EQ(PlayerBall().State() == BallState::Move, c.moves) << name;
    EXPECT_EQ(levels().Session().UndoCount(), c.moves ? 1u : 0u) << name;
    EXPECT_EQ(levels().Session().UndoCount(), swipedUndo) << name;
    EXPECT_EQ(levels().Session().StepFinish(), !c.moves) << name << ": a move starts a new step";
    EXPECT_EQ(levels().Session().HasShowHint(), !c.moves) << name;
    EXPECT_FALSE(game().isTap) << name << ": a key opens no gate for the pointer";
    // Without a move there is no rolling direction to compare.
    if (c.moves) {
      EXPECT_EQ(PlayerBall().moveDir, swipedDir) << name;
    }
    Settle();
    const Vector3 keyed = BallPosition();
    EXPECT_NEAR(keyed.x, swiped.x, 1e-4f) << name;
    EXPECT_NEAR(keyed.z, swiped.z, 1e-4f) << name;
    // Guards the comparison above: two runs in which nothing moved would also end at the same
    // place. A real move takes the ball more than half a unit, and a refused one leaves it there.
    EXPECT_EQ(Vector3::Distance(keyed, start) > 0.5f, c.moves) << name;
  }
}

TEST_F(KeySwipeTest, TwoKeysAtOnceAreTriedLikeADiagonalSwipe) {
  Start(LeftOrRight);
  // Sent without advancing, so W is still waiting when Key adds D and runs the frame that reads
  // both.
  Ask(R"({"cmd":"key","key":"W"})");
  Key("D");
  EXPECT_EQ(PlayerBall().State(), BallState::Move);
  EXPECT_EQ(PlayerBall().moveDir, Direction::Right) << "Up has no path, Right is tried next";
  EXPECT_EQ(levels().Session().UndoCount(), 1u);
}

TEST_F(KeySwipeTest, KeysDoNothingWhileAnythingButTheInLevelPanelCoversTheBoard) {
  // Null: a video has the screen, which pauses the app.
  const char* const covers[] = {"StartPanel",      "SkinPanel",        "RestartPanel", "LevelFinishPanel",
                                "AdNotLodedPanel", "LevelSelectPanel", nullptr};
  // The names must match the scene's objects letter for letter, since UiChild compares them as
  // they are. MainPanel is left out because it is the panel that play goes on under.
  for (const char* cover : covers) {
    const std::string name = cover != nullptr ? cover : "an ad";
    Start(UpOrDown);
    if (cover != nullptr) {
      SetShown(cover, true);
    } else {
      Ask(R"({"cmd":"pause"})");
    }
    Key("Up");
    EXPECT_EQ(PlayerBall().State(), BallState::Idle) << name;
    EXPECT_TRUE((levels().Session().UndoCount() == 0u)) << name;

    if (cover != nullptr) {
      SetShown(cover, false);
    } else {
      Ask(R"({"cmd":"resume"})");
    }
    // Pressing the same key on the same board shows that the cover was what stopped it, and not a
    // missing path.
    Key("Up");
    EXPECT_EQ(PlayerBall().State(), BallState::Move) << name << ": once it is gone the keys play again";
  }
}

// The splash's own overlay over the game scene, as at start-up.
TEST_F(KeySwipeTest, UnderTheSplashNeitherKeysNorEscapeReachTheGame) {
  Start(UpOrDown);
  const std::shared_ptr<const Template> splash = engine().GetResources().LoadTemplate("Scenes/InterstitialSplash");
  // Added to the active scene beside the running game, so the level beneath stays loaded and could
  // still react.
  GameObject& overlay = engine().GetResources().Instantiate(*splash, engine().Scenes().ActiveScene());
  Ask(R"({"cmd":"advance","frames":1})");
  Key("Up");
  Key("Escape");
  EXPECT_EQ(PlayerBall().State(), BallState::Idle);
  // Escape would open the start panel if it reached the game.
  EXPECT_FALSE(Shown("StartPanel"));

  overlay.SetActive(false);
  Key("Up");
  EXPECT_EQ(PlayerBall().State(), BallState::Move) << "once it is gone the keys play again";
}

TEST_F(KeySwipeTest, EscapePausesAndEscapeAgainPlaysOn) {
  Start(UpOrDown);
  Key("Escape");
  EXPECT_TRUE(Shown("StartPanel"));
  // The start panel opens over the in-level panel and does not replace it.
  EXPECT_TRUE(Shown("MainPanel"));
  Key("W");
  EXPECT_EQ(PlayerBall().State(), BallState::Idle) << "paused";

  Key("Escape");
  EXPECT_FALSE(Shown("StartPanel"));
  Key("W");
  EXPECT_EQ(PlayerBall().State(), BallState::Move);
}

// Escape must neither close a panel that is up nor open the start panel over it.
TEST_F(KeySwipeTest, EscapeLeavesEveryOtherPanelAsItIs) {
  struct Case {
    const char* name;
    std::vector<std::string> shown;
    bool paused;
  };
  const Case cases[] = {
      {"the failure panel", {"RestartPanel"}, false},
      {"the success panel", {"LevelFinishPanel"}, false},
      {"the skin panel", {"SkinPanel"}, false},
      {"no video to show", {"RestartPanel", "AdNotLodedPanel"}, false},
      {"the level list over the start panel", {"StartPanel", "LevelSelectPanel"}, false},
      {"an ad on the screen", {}, true},
  };
  for (const Case& c : cases) {
    Start(UpOrDown);
    for (const std::string& panel : c.shown) SetShown(panel, true);
    // Sent after the panels are set, and the only cover in its case, whose panel list is empty.
    if (c.paused) Ask(R"({"cmd":"pause"})");
    Key("Escape");
    for (const std::string& panel : c.shown) EXPECT_TRUE(Shown(panel)) << c.name << ": " << panel;
    // The expected state is the one set up above: in the level list case the start panel was
    // already open and must stay so, and in the others it must stay closed.
    const bool startShown = std::find(c.shown.begin(), c.shown.end(), "StartPanel") != c.shown.end();
    EXPECT_EQ(Shown("StartPanel"), startShown) << c.name;
  }
}

}  // namespace
}  // namespace pellora
