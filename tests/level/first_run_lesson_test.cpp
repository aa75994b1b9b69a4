// The first-run lesson: the hint hand shows a teaching level's first swipe for free, once per
// player, and never over a panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/first_run_lesson.h"
#include "level/level.h"
#include "platform/prefs/settings_store.h"
#include "platform/render/camera.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/game_object.h"
#include "scenes/component_types.h"
#include "tests/platform/prefs/temp_folder.h"
#include "tests/ui/ui_scene_fixture.h"
#include "tools/levels/level_reader.h"
#include "tools/levels/model/board_model.h"
#include "ui/level_select_opener.h"

namespace pellora {
namespace {

using testing::TempFolder;
using testing::UiSceneFixture;

// Three straight tiles up the board with the player ball at the foot, and a hole on a tile of
// its own beside them, so a swipe never ends the level.
std::string Track(bool lesson) {
  // The lesson flag is spliced in as a bare JSON true or false between two raw strings. Up comes
  // first in hintDir, so it is the swipe the hand should show, and Down after it lets a test tell
  // the second hint from the first.
  return std::string(R"({"components": [{"type": "Level", "hintDir": ["Up", "Down"], "lesson": )") +
         (lesson ? "true" : "false") + R"(}], "children": [
    {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
    {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
    {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
    {"template": "Board/Tile_Straight", "position": [1, 0, 0]},
    {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
    {"template": "Board/Hole", "position": [1, 0, 0]}]})";
}

// Boots a written level 1 with the settings kept in a folder owned by the fixture object.
// GoogleTest makes a new fixture for each test, so nothing learnt in one test carries into the
// next, while a second Boot inside a test still finds what the first one saved.
class FirstRunLessonTest : public UiSceneFixture {
 protected:
  // Done in the constructor so that the folder is set before a test's first Boot. The member data_
  // is already built when this body runs.
  FirstRunLessonTest() { KeepSettingsIn(data_.Path()); }

  // A failed assertion here returns from Start alone, not from the calling test, so the tests
  // assert again on what they need.
  void Start(bool lesson = true) {
    WriteLevel(1, Track(lesson));
    Boot(1);
    RunFrames(1);
    ASSERT_TRUE(levels().curLevel) << "the level loads";
  }

  // Takes a unit direction in screen space, where y grows upward: {0, 1, 0} swipes from (540, 960)
  // to (540, 1260), which is Up.
  void SwipeToward(Vector3 direction) {
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + direction * 300.0f);
  }

  // The key is made per level, and the 1 here must match the level number that Start writes and
  // boots.
  bool Learnt() { return engine().Prefs().GetInt(FirstRunLesson::LearntKey(1)) == 1; }

 private:
  TempFolder data_;
};

TEST_F(FirstRunLessonTest, ShowsTheFirstSwipeOverThePlayerBallOutsideHintMode) {
  Start();
  EXPECT_FALSE(levels().curLevel->isHint);
  ASSERT_TRUE(ui().GestureShown());
  EXPECT_EQ(ui().GestureDirection(), Direction::Up);
  // The expected place is worked out afresh: the ball's world position goes through the main
  // camera to the screen, then into the UI root's local space, which is the space the hand's
  // LocalPosition is in.
  const Camera* camera = engine().FindWithTag("MainCamera")->GetComponent<Camera>();
  const UiRoot* root = ui().gameObject().GetComponent<UiRoot>();
  const Vector3 ball = root->ScreenToLocal(camera->WorldToScreenPoint(levels().curLevel->player->Position()));
  EXPECT_EQ(ui().gesture->transform().LocalPosition(), ball);
  // In hint mode the index moves to 1 once the first hint is out, so a 0 here shows that the
  // lesson did not draw on the hints.
  EXPECT_EQ(levels().curLevel->hintDirIndex, 0) << "the lesson costs no hint";
}

TEST_F(FirstRunLessonTest, ALevelThatTeachesNothingShowsNoHand) {
  Start(false);
  EXPECT_FALSE(ui().GestureShown());
}

TEST_F(FirstRunLessonTest, IsShownOnceAndRememberedAcrossRuns) {
  Start();
  ASSERT_TRUE(ui().GestureShown());
  // The tiles run along the board's depth, so a swipe to the left has no path from the ball and is
  // refused. The hand has to stay and the key has to stay unset until a swipe is accepted.
  SwipeToward({-1, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(ui().GestureShown()) << "a refused swipe teaches nothing yet";
  EXPECT_FALSE(Learnt());

  SwipeToward({0, 1, 0});
  EXPECT_FALSE(ui().GestureShown()) << "the swipe puts the hand away";
  EXPECT_TRUE(Learnt());
  // Two seconds let the roll and its step finish, which is when a hint could be shown again.
  RunSeconds(2.0f);
  EXPECT_FALSE(ui().GestureShown()) << "and nothing brings it back at the step's end";

  // The restart checks the memory within one run. The Boot further down checks it across runs,
  // where the settings file is what carries it.
  levels().RestartLevel();
  RunFrames(2);
  EXPECT_FALSE(ui().GestureShown()) << "a restart does not show it again";

  Boot(1);
  RunFrames(2);
  EXPECT_TRUE(Learnt()) << "kept in the settings file";
  EXPECT_FALSE(ui().GestureShown()) << "nor does the next run";
}

// Collects everything that can cover the board as a name and a show function, then puts each one
// up and takes it away in turn. The hand must return after each cover, which also gives the next
// pass its starting state.
TEST_F(FirstRunLessonTest, WaitsWhileAnyPanelOrAnAdCoversTheBoard) {
  Start();
  ASSERT_TRUE(ui().GestureShown());
  struct Cover {
    std::string name;
    std::function<void(bool)> show;
  };
  std::vector<Cover> covers;
  for (Panel panel : AllPanels) {
    // The main panel is the in-level panel that belongs on the board during play, so it does not
    // count as a cover.
    if (panel == Panel::MainPanel) continue;
    // The panel is captured by value because the function runs after this loop has ended.
    covers.push_back({std::string(NameOf(panel)), [this, panel](bool shown) { ui().ShowPanel(panel, shown); }});
  }
  // The level list is switched by its object name among the UI root's children, as it is not one
  // of the Panel values that ShowPanel takes.
  covers.push_back({LevelSelectOpener::PanelName, [this](bool shown) {
                      for (const auto& child : ui().gameObject().Children()) {
                        if (child->Name() == LevelSelectOpener::PanelName) child->SetActive(shown);
                      }
                    }});
  // An ad is stood in for by pausing the app, so no ad service is needed.
  covers.push_back({"an ad", [this](bool shown) { engine().SetAppPaused(shown); }});
  for (const Cover& cover : covers) {
    cover.show(true);
    RunFrames(1);
    EXPECT_FALSE(ui().GestureShown()) << "under " << cover.name;
    cover.show(false);
    RunFrames(1);
    EXPECT_TRUE(ui().GestureShown()) << "after " << cover.name;
  }
  // Hiding the hand is not the same as learning: no swipe was made, so the key stays unset.
  EXPECT_FALSE(Learnt());
}

TEST_F(FirstRunLessonTest, AHintBoughtDuringTheLessonTakesOverTheHand) {
  Start();
  ASSERT_TRUE(ui().GestureShown());
  // Builds the level again in hint mode while the lesson's hand is still up, so both have a reason
  // to show it.
  levels().GenerateLevel(true);
  RunFrames(2);
  EXPECT_TRUE(levels().curLevel->isHint);
  EXPECT_TRUE(ui().GestureShown());
  EXPECT_EQ(levels().curLevel->hintDirIndex, 1) << "the hint mode's own first hint";
  SwipeToward({0, 1, 0});
  // The next hint waits for the step to end. By then Up has been played and the second entry of
  // hintDir, Down, is due.
  RunSeconds(2.0f);
  EXPECT_EQ(ui().GestureDirection(), Direction::Down) << "and its hints go on";
  EXPECT_TRUE(ui().GestureShown());
}

// Lesson 5 teaches that a ball pushed off the end of its track falls off: swiping up loses.
class LossDemoTest : public UiSceneFixture {
 protected:
  static constexpr int SlipLesson = 5;
  LossDemoTest() { KeepSettingsIn(data_.Path()); }

  // The tests below count on the demo being the single swipe Up, so a change to that level's data
  // fails here first.
  void Start() {
    Boot(SlipLesson);
    RunFrames(1);
    ASSERT_EQ(levels().curLevel->lossDemo, std::vector<Direction>{Direction::Up});
  }
  // Looks the component up on each call, so no pointer to it is kept while the scene changes.
  const FirstRunLesson& Lesson() { return *engine().Find("FirstRunLesson")->GetComponent<FirstRunLesson>(); }
  bool Learnt() { return engine().Prefs().GetInt(FirstRunLesson::LearntKey(SlipLesson)) == 1; }

 private:
  TempFolder data_;
};

TEST_F(LossDemoTest, TheHandShowsTheLossTheGamePlaysItAndTheLevelStartsOverOnTheRightSwipe) {
  Start();
  ASSERT_TRUE(ui().GestureShown());
  EXPECT_EQ(ui().GestureDirection(), Direction::Up) << "the tempting swipe first";
  // Kept only to compare addresses; it must not be dereferenced once the level has started over.
  const Level* demoLevel = levels().curLevel.Get();
  RunSeconds(FirstRunLesson::DemoLeadSeconds);
  // Runs frame by frame and stops as soon as the end is decided, so the wait for LossShownSeconds
  // below is counted from the loss. The cap of 120 frames keeps a demo that never loses from
  // hanging the test.
  for (int frame = 0; frame < 120 && game().DecidedEnd() == nullptr; ++frame) RunFrames(1);
  ASSERT_NE(game().DecidedEnd(), nullptr) << "the game played it, and it lost";
  EXPECT_EQ(game().DecidedEnd()->reason, LossReason::BallLeftBoard);
  EXPECT_EQ(levels().curLevel.Get(), demoLevel) << "the loss stays in view a while";
  RunSeconds(FirstRunLesson::LossShownSeconds + 0.5f);
  EXPECT_NE(levels().curLevel.Get(), demoLevel) << "the level started over on its own";
  EXPECT_EQ(game().DecidedEnd(), nullptr);
  EXPECT_FALSE(ui().PanelShown(Panel::RestartPanel)) << "before the failure panel opened";
  // A loss normally opens the failure panel 1.5 s after the ball slips. Running on for another
  // second shows that the restart cancelled that wait and did not merely come before it.
  RunSeconds(1.0f);
  EXPECT_FALSE(ui().PanelShown(Panel::RestartPanel));
  EXPECT_FALSE(Lesson().DemoRunning());
  ASSERT_TRUE(ui().GestureShown());
  EXPECT_EQ(ui().GestureDirection(), levels().curLevel->hintDir.front()) << "then the right swipe";
  EXPECT_FALSE(Learnt()) << "the game's own move teaches the player nothing";

  levels().RestartLevel();
  // Waits past the moment at which the demo would have played again.
  RunSeconds(FirstRunLesson::DemoLeadSeconds + 0.5f);
  EXPECT_EQ(game().DecidedEnd(), nullptr) << "shown once a run";
  EXPECT_EQ(ui().GestureDirection(), levels().curLevel->hintDir.front());
}

// The player swiping while the hand still shows the loss plays their own move: the level is
// theirs, lost or not, and the failure panel follows a loss as always.
TEST_F(LossDemoTest, APlayersOwnSwipeEndsTheShow) {
  Start();
  const Vector3 centre{540, 960, 0};
  Swipe(centre, centre + Vector3{0, 300, 0});
  // Long enough for the roll, the slip and the 1.5 s wait before the failure panel.
  RunSeconds(3.0f);
  EXPECT_TRUE(Learnt());
  EXPECT_TRUE(ui().PanelShown(Panel::RestartPanel)) << "the player's own loss";
}

TEST(LessonLevelsTest, TheFirstTenLevelsEachTeachOneIdea) {
  Resources resources(PELLORA_RESOURCE_DIR);
  ComponentRegistry& registry = resources.Registry();
  RegisterGameComponents(registry);
  for (int n = 1; n <= PlayerData::LevelCount; ++n) {
    const auto level = resources.Build(*resources.LoadTemplate("Levels/Level_" + std::to_string(n)));
    const Level* root = level->GetComponent<Level>();
    ASSERT_NE(root, nullptr) << n;
    // Comparing with n <= 10 checks both sides: level 10 must be a lesson and level 11 must not.
    EXPECT_EQ(root->lesson, n <= 10) << "Level_" << n;
    EXPECT_EQ(!root->caption.empty(), n <= 10) << "Level_" << n << " names its idea on the board";
    // On one line of the caption's box at its size, on the narrowest phone.
    EXPECT_LE(root->caption.size(), 36u) << "Level_" << n << ": " << root->caption;
    EXPECT_EQ(root->caption.find('\n'), std::string::npos) << "Level_" << n;
  }
}

// The loss a lesson shows first is one: its swipes, played by the level tool's rules model from
// the start, lose the level.
TEST(LessonLevelsTest, EachShownLossLoses) {
  Resources resources(PELLORA_RESOURCE_DIR);
  RegisterGameComponents(resources.Registry());
  int shown = 0;
  for (int n = 1; n <= PlayerData::LevelCount; ++n) {
    const auto level = resources.Build(*resources.LoadTemplate("Levels/Level_" + std::to_string(n)));
    const std::vector<Direction>& demo = level->GetComponent<Level>()->lossDemo;
    // Levels without a demo are passed over, and the count at the end makes sure that the loop did
    // not pass over all of them.
    if (demo.empty()) continue;
    ++shown;
    std::string error;
    // The swipes come from the game's own Level component, while the board is read again from the
    // JSON file by the level tool, so the two are checked against each other.
    const std::optional<levels::LevelSpec> spec = levels::ReadLevel(
        std::filesystem::path(PELLORA_RESOURCE_DIR) / "Levels" / ("Level_" + std::to_string(n) + ".json"), error);
    ASSERT_TRUE(spec) << error;
    const std::optional<levels::BoardModel> model = levels::BoardModel::Build(*spec, error);
    ASSERT_TRUE(model) << error;
    levels::ModelMove move;
    move.next = model->Start();
    // Each swipe is played from the position the one before it left, and move keeps the last
    // result, so it is the final swipe that must lose.
    for (const Direction swipe : demo) move = model->Play(move.next, swipe);
    EXPECT_EQ(move.outcome, levels::MoveOutcome::Lost) << "Level_" << n;
  }
  EXPECT_EQ(shown, 2) << "the slip-off lesson and the drop-in-last lesson";
}

}  // namespace
}  // namespace pellora
