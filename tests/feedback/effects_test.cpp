// What the player sees and hears around a move: sparks at a drop, confetti at a win, a shake,
// a soft sound and a light tap for a refused swipe, a sound for a loss and for every button, and the
// reduced-motion switch that keeps the screen still.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "feedback/effect_manager.h"
#include "feedback/shake.h"
#include "feedback/vibrate_manager.h"
#include "level/player.h"
#include "platform/audio/audio_player.h"
#include "platform/device/device.h"
#include "platform/prefs/settings_store.h"
#include "platform/render/ui_view.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_particles.h"
#include "platform/ui/ui_root.h"
#include "tests/feedback/feedback_fixture.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

TEST(ReducedMotionTest, TheStoredChoiceWinsOverTheDevicesPreference) {
  struct Case {
    const char* name;
    int stored;  // -1: never set
    bool devicePrefers;
    bool reduced;
  };
  const Case cases[] = {{"unset, the device asks for motion", -1, false, false},
                        {"unset, the device asks for less", -1, true, true},
                        {"switched on against the device", 1, false, true},
                        {"switched off against the device", 0, true, false}};
  // A new engine per case gives each its own device preference. The lambda holds c by reference,
  // which is sound because the engine dies at the end of the pass while the cases array lives on.
  for (const Case& c : cases) {
    Engine engine(std::filesystem::temp_directory_path());
    engine.GetDevice().SetReducedMotionPreference([&c] { return c.devicePrefers; });
    // For -1 nothing is written, so the key stays absent. A stored 0 is still written, since "off"
    // is a choice that must beat a device asking for less motion.
    if (c.stored >= 0) engine.Prefs().SetInt("PLAYER_REDUCED_MOTION", c.stored);
    EXPECT_EQ(EffectManager::ReducedMotion(), c.reduced) << c.name;
  }
}

TEST(ReducedMotionTest, SwitchingStoresTheChoice) {
  Engine engine(std::filesystem::temp_directory_path());
  EXPECT_FALSE(engine.Prefs().HasKey("PLAYER_REDUCED_MOTION")) << "off by default, and nothing stored";
  EffectManager::SetReducedMotion(true);
  // The fallback of -1 matches neither stored value, so a missing key cannot pass for a stored 0
  // in the second check.
  EXPECT_EQ(engine.Prefs().GetInt("PLAYER_REDUCED_MOTION", -1), 1);
  EffectManager::SetReducedMotion(false);
  EXPECT_EQ(engine.Prefs().GetInt("PLAYER_REDUCED_MOTION", -1), 0);
}

// A track of three tiles up the board, the player ball at its foot and a hole on the last tile.
const char* const DropLevel = R"({"components": [{"type": "Level", "hintDir": ["Up"]}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
  {"template": "Board/Hole", "position": [0, 0, 2]}]})";

// Two tiles with a ball at the far end: pushed up, it has nowhere to go and slips away. The
// hole, on a tile of its own, is out of reach.
const char* const SlipLevel = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [1, 0, 0]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
  {"template": "Board/Ball", "position": [0, 0, 1.5]},
  {"template": "Board/Hole", "position": [1, 0, 0]}]})";

class EffectsTest : public UiSceneFixture {
 protected:
  // The level has to be written before Boot loads it, and the motion switch is set once the engine
  // is up. Taking the played clips last throws away whatever sounded during startup, so a test
  // hears only what follows. The ASSERT leaves this helper alone; the calling test would carry on.
  void Start(const char* level, bool reducedMotion) {
    WriteLevel(1, level);
    Boot(1);
    ASSERT_TRUE(levels().curLevel) << "the level loads";
    EffectManager::SetReducedMotion(reducedMotion);
    engine().Audio().TakePlayed();
  }

  // Drags 300 units from the centre: {0, 1, 0} ends at (540, 1260) and pushes up the board, {-1,
  // 0, 0} ends at (240, 960).
  void SwipeToward(Vector3 direction) {
    const Vector3 centre{540, 960, 0};
    Swipe(centre, centre + direction * 300.0f);
  }

  // Pieces flying on the effects layer, by the name of their burst.
  std::size_t Pieces(const char* burst) {
    // Adds up every burst of that name, and gives 0 both when none was thrown and when all have
    // removed themselves.
    std::size_t count = 0;
    for (const UiParticles* particles : engine().FindObjectsOfType<UiParticles>()) {
      if (particles->gameObject().Name() == burst) count += particles->Pieces().size();
    }
    return count;
  }

  // Reading empties the record, so each call returns just the clips since the last one. A test
  // that checks for several clips must keep the list.
  std::vector<std::string> Sounds() { return engine().Audio().TakePlayed().items; }
  static bool Heard(const std::vector<std::string>& sounds, const std::string& clip) {
    return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
  }

  // The first child of the player's object, which a shake moves while the object itself stays put.
  // Nothing is checked for null, so a level with a player must be loaded.
  GameObject& PlayerModel() { return *engine().FindObjectOfType<Player>()->gameObject().Children().front(); }
};

TEST_F(EffectsTest, ADropSparksAndAWinThrowsConfettiUnlessMotionIsReduced) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    Start(DropLevel, reduced);
    SwipeToward({0, 1, 0});
    std::size_t sparks = 0;
    // Stops on the first frame with sparks. With reduced motion none appear, so all 60 frames run,
    // and the drop's sound must have played by then either way.
    for (int frame = 0; frame < 60 && sparks == 0; ++frame) {
      RunFrames(1);
      sparks = Pieces("DropSparks");
    }
    EXPECT_TRUE(Heard(Sounds(), "HoleGoal"));
    EXPECT_EQ(sparks > 0, !reduced);

    // The sounds were emptied just above, so the win clip has to fall within this stretch, counted
    // from the first sparks or from the sixtieth frame.
    RunSeconds(0.55f);
    EXPECT_TRUE(Heard(Sounds(), "Win"));
    EXPECT_EQ(Pieces("WinBurst") > 0, !reduced);

    RunSeconds(3.0f);
    EXPECT_TRUE(engine().FindObjectsOfType<UiParticles>().empty()) << "every burst removes itself";
  }
}

TEST_F(EffectsTest, TheEffectsLayerDrawsAboveTheGamesPanelsAndTakesNoPointer) {
  Start(DropLevel, false);
  SwipeToward({0, 1, 0});
  // Long enough for the ball to drop and the win to follow, yet short enough that confetti is
  // still in the air for the checks below.
  RunSeconds(2.0f);
  ASSERT_GT(Pieces("WinBurst"), 0u);
  const GameObject* layer = engine().Find(EffectManager::LayerName);
  ASSERT_NE(layer, nullptr);
  EXPECT_GT(layer->GetComponent<UiRoot>()->sortingOrder, ui().gameObject().GetComponent<UiRoot>()->sortingOrder);
  // Every piece is drawn, in the layer's turn, after the game's own panels.
  const std::vector<UiQuad> quads = UiView().Build(engine());
  ASSERT_GE(quads.size(), Pieces("WinBurst"));
  // The success panel's button still takes the press under the confetti.
  ASSERT_TRUE(ui().PanelShown(Panel::LevelFinishPanel));
  const GameObject* next = engine().Find("btn_NextLevel");
  const Vector3 at = ui().gameObject().GetComponent<UiRoot>()->LocalToScreen(next->transform().LocalPosition());
  // A swipe that ends where it began is a press on the button.
  Swipe(at, at);
  EXPECT_FALSE(ui().PanelShown(Panel::LevelFinishPanel));
}

TEST_F(EffectsTest, ARefusedSwipeShakesTheBallAndSaysSoSoftlyWithALightTap) {
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    Start(DropLevel, reduced);
    // DropLevel has a single column of tiles, so a swipe to the left finds no track and is
    // refused.
    const Vector3 ballBefore = levels().curLevel->player->Position();
    SwipeToward({-1, 0, 0});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Refuse"});
    const std::vector<std::string> calls = testing::DescribeCalls(engine().GetDevice().Bridge());
    // Only the last call is compared, as other calls may come before the vibration. The empty
    // check keeps back() off an empty list.
    EXPECT_EQ(calls.empty() ? "" : calls.back(), "vibrate(" + std::to_string(VibrateManager::LightMilliseconds) + ")")
        << "a light tap, whatever the motion switch";
    // Keeps the largest sideways offset over 30 frames, because the model is back at zero by the
    // end and a single late reading would miss the shake.
    float widest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
      RunFrames(1);
      widest = std::max(widest, std::abs(PlayerModel().transform().LocalPosition().x));
    }
    EXPECT_EQ(widest > 0.0f, !reduced);
    EXPECT_LE(widest, Shake::Amplitude);
    EXPECT_EQ(PlayerModel().transform().LocalPosition(), Vector3::Zero()) << "the model comes back to rest";
    EXPECT_EQ(levels().curLevel->player->Position(), ballBefore) << "the ball itself never moves";
    EXPECT_TRUE((levels().Session().UndoCount() == 0u));
  }
}

TEST_F(EffectsTest, ASwipeWhileTheBallRollsIsNotRefused) {
  Start(DropLevel, false);
  SwipeToward({0, 1, 0});
  RunFrames(2);
  // Makes sure the second swipe lands in mid-roll; with the ball at rest, the same swipe to the
  // left would be refused.
  ASSERT_EQ(engine().FindObjectOfType<Player>()->mBall->State(), BallState::Move);
  SwipeToward({-1, 0, 0});
  EXPECT_FALSE(Heard(Sounds(), "Refuse"));
  EXPECT_EQ(PlayerModel().GetComponent<Shake>(), nullptr);
}

TEST_F(EffectsTest, ALossIsHeardTheMomentItHappens) {
  Start(SlipLevel, false);
  SwipeToward({0, 1, 0});
  std::vector<std::string> heard;
  // Goes one frame at a time and stops on the frame that plays the loss, so the panel check after
  // it sees that very moment. Sounds() empties its record, so the clips are gathered in heard,
  // which keeps the earlier BallHit.
  for (int frame = 0; frame < 90 && !Heard(heard, "Lose"); ++frame) {
    RunFrames(1);
    const std::vector<std::string> more = Sounds();
    heard.insert(heard.end(), more.begin(), more.end());
  }
  EXPECT_TRUE(Heard(heard, "BallHit"));
  EXPECT_TRUE(Heard(heard, "Lose"));
  EXPECT_FALSE(ui().PanelShown(Panel::RestartPanel)) << "before the failure panel";

  RunSeconds(1.0f);
  // With the ball idle again, the silence below cannot be put down to a ball still rolling.
  ASSERT_EQ(engine().FindObjectOfType<Player>()->mBall->State(), BallState::Idle);
  SwipeToward({0, -1, 0});
  EXPECT_FALSE(Heard(Sounds(), "Refuse")) << "a lost board answers no swipe";
}

TEST_F(EffectsTest, EveryButtonThatClicksTaps) {
  Start(DropLevel, false);
  Button& pause = *engine().Find("btn_Pause")->GetComponent<Button>();
  ASSERT_TRUE(pause.Click());
  EXPECT_EQ(Sounds(), std::vector<std::string>{"Tap"});
  Button& start = *engine().Find("btn_TapToStart")->GetComponent<Button>();
  // The tap of the first button was already taken by Sounds(), so an empty list here speaks for
  // this refused click alone.
  start.interactable = false;
  EXPECT_FALSE(start.Click());
  EXPECT_TRUE(Sounds().empty()) << "a button that does not click is silent";
}

}  // namespace
}  // namespace pellora
