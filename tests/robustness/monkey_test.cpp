/*
 * Plays the game scene with seeded random input and looks for broken rules after each frame. The
 * test body alternates one call to Act, one engine frame and one call to Invariants, and stops at
 * the first fault text that is not empty. Actions that can judge their own result, such as undo,
 * taps and button clicks, leave their finding in a shared fault string, which Invariants reports
 * later in the same round. Coin changes arrive by event in between and are tallied, then compared
 * with the wins seen and the rewards the ad network reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ads/sdk_net_ad.h"
#include "board/ball.h"
#include "board/const.h"
#include "board/hole.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/level_manager.h"
#include "platform/input/input.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"
#include "scenes/game_scenes.h"
#include "tests/level/game_scene_fixture.h"
#include "ui/panel.h"
#include "ui/ui_manager.h"

namespace pellora {
namespace {

constexpr int FramesPerSeed = 30'000;

// CI plays FramesPerSeed frames; PELLORA_MONKEY_FRAMES asks for a longer soak on a workstation.
int Frames() {
  // Text that is not a number reads as 0 and is raised to 1, so a mistyped value plays a single
  // frame instead of the default count.
  const char* asked = std::getenv("PELLORA_MONKEY_FRAMES");
  return asked == nullptr ? FramesPerSeed : std::max(1, std::atoi(asked));
}

// Every coin change the game announces, held against what earned it: a win pays 20 once, a
// reward 200 to one panel only, an unlock costs 500. Each change alone may look legal while
// their count is not (one video paying two panels).
struct CoinWatch {
  // Runs inside the game's own coin event, so it only tallies; the verdict waits for Check after
  // the frame. The sign counts: -500 passes as a purchase, while +500 is a fault.
  void OnCoin(int num, std::optional<Vector3> /*effectPos*/) {
    if (num == 20) {
      ++winPayments;
    } else if (num == 200) {
      ++rewardPayments;
    } else if (num != -500) {
      fault = "coins changed by " + std::to_string(num);
    }
  }
  // A board's end seen decided as won for the first time.
  void Watch(const GameManager& game) {
    // Called each frame, yet a win must count once. It counts when the previous look saw no win,
    // or when the won level is another object than last time, which catches two wins with no
    // undecided look between them.
    const LevelEnd* end = game.DecidedEnd();
    const bool won = end != nullptr && end->outcome == LevelOutcome::Won;
    if (won && (!wasWon || game.levelManager->curLevel != wonLevel)) {
      // Every board won before this one has been paid by now, whatever replaced it in its wait.
      if (winPayments < wins) fault = std::to_string(wins - winPayments) + " won boards went unpaid";
      // Raised only after the comparison above, so the new win may still await its coins. With 3
      // wins counted and 2 paid, the fourth win reports 1 unpaid board.
      ++wins;
    }
    wasWon = won;
    wonLevel = won ? game.levelManager->curLevel : nullptr;
  }
  // Only too many payments fail here, since a win is seen before its coins need to arrive. Coins
  // still missing for a win are caught by Watch when the next win comes.
  std::string Check(int rewardsEarned) const {
    if (!fault.empty()) return fault;
    if (rewardPayments > rewardsEarned) {
      return std::to_string(rewardPayments) + " video payments for " + std::to_string(rewardsEarned) + " rewards";
    }
    if (winPayments > wins) return std::to_string(winPayments) + " win payments for " + std::to_string(wins) + " wins";
    return "";
  }
  std::string fault;
  int winPayments = 0;
  int rewardPayments = 0;
  int wins = 0;
  bool wasWon = false;
  Ref<Level> wonLevel;
};

// A random player on the real game scene with all fifty shipped levels and the ad service
// beneath it, so that videos pay. Each action is drawn from the seed, so a failing seed and
// frame replay the same game.
class MonkeyTest : public testing::GameSceneFixture, public ::testing::WithParamInterface<std::uint32_t> {
 protected:
  void SetUp() override {
    for (int level = 1; level <= PlayerData::LevelCount; ++level) UseShippedLevel(level);
    // Seeded before the first Pick, which already chooses the starting level on the next line.
    random_.seed(GetParam());
    Boot(1 + Pick(PlayerData::LevelCount), 0);
    engine().Scenes().LoadSceneNow(SceneIndex::First);
    engine().Scenes().LoadSceneNow(SceneIndex::Game);
    SdkNetAd::LoadAll();  // what the splash asks for before it hands over
    RunFrames(1);
    // Subscribed last, so that coin changes made while booting and loading scenes are not tallied.
    PlayerData::GetInstance().OnCoinChangedEvent.Subscribe(&coins_, &CoinWatch::OnCoin);
  }

  // Gives 0 to n - 1, as the distribution includes both ends; n must be at least 1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }
  Vector3 AnyPoint() {
    const Screen& screen = engine().GetScreen();
    // A braced list is evaluated from left to right, so x is drawn before y and a seed gives the
    // same point on each run.
    return {static_cast<float>(Pick(screen.width)), static_cast<float>(Pick(screen.height)), 0.0f};
  }

  void Act() {
    Input& input = engine().GetInput();
    // A press from the last call is released before anything else is considered, so no pause or
    // other action drawn here can fall between the two halves of a gesture.
    if (releaseAt_) {
      input.QueuePointerUp(*releaseAt_);
      releaseAt_.reset();
      return;
    }
    if (engine().AppPaused()) {
      // A count of 1 resumes on the next call, a count of 120 on the 120th; nothing else is drawn
      // meanwhile.
      if (--pausedFrames_ <= 0) engine().SetAppPaused(false);
      return;
    }
    // Thirteen of the 400 numbers are special actions, so each number comes up about once in 400
    // draws; the other 387 go on to the swipe below.
    switch (Pick(400)) {
      case 0:
        engine().SetAppPaused(true);
        pausedFrames_ = 1 + Pick(120);
        return;
      case 1:
        levels().RestartLevel();
        return;
      case 2:
        UndoAndCheck();
        return;
      case 3:
        // With 50 levels this draws -1 to 51, so level numbers just outside both ends are tried
        // too.
        PlayerData::GetInstance().SetCurLevel(Pick(PlayerData::LevelCount + 3) - 1);
        GameManager::Instance()->NextLevel();
        return;
      case 4:
      case 10:
      case 11:
      case 12:
        ClickAnyButton();
        return;
      case 5:
        if (UIManager* ui = UIManager::Instance()) ui->ShowPanel(AllPanels[Pick(AllPanels.size())], Chance(0.5));
        return;
      case 6:
        ShakeAdNetwork();
        return;
      case 7:
        Ads().CloseAd();
        return;
      case 8:
      case 9:
        Tap();
        return;
      default:
        break;
    }
    // Mostly the player swipes, once a move has settled, as players do.
    if (Pick(20) == 0) {
      GameManager::Instance()->CheckTap(Chance(0.9));
      const Vector3 from = AnyPoint();
      const float length = static_cast<float>(50 + Pick(400));
      const Vector3 along[] = {{length, 0, 0}, {-length, 0, 0}, {0, length, 0}, {0, -length, 0}};
      input.QueuePointerDown(from);
      // The press goes out in this frame and the release in the next. From x = 10, a swipe of 60
      // to the left ends at -50: the end point is not held to the screen.
      releaseAt_ = from + along[Pick(4)];
    }
  }

  void Tap() {
    const Vector3 at = AnyPoint();
    engine().GetInput().QueuePointerDown(at);
    releaseAt_ = at;
    if (UiRoot* root = engine().FindObjectOfType<UiRoot>()) {
      // Asks the hit test directly what lies under the point, before the frame that handles the
      // press, so the finding describes the layout the tap was aimed at.
      const GameObject* hit = HitTest(*root, at);
      if (hit != nullptr && (!hit->ActiveInHierarchy() || hit->MarkedForDestroy())) {
        fault_ = "a hidden object takes clicks: " + hit->Name();
      }
    }
  }

  void ClickAnyButton() {
    const std::vector<Button*> buttons = engine().FindObjectsOfType<Button>();
    // Pick needs at least one choice, so an empty list must leave here.
    if (buttons.empty()) return;
    Button* button = buttons[Pick(static_cast<int>(buttons.size()))];
    const GameObject& object = button->gameObject();
    // Climbs from the button to its root, since one hidden ancestor is enough to hide it. This
    // comes before the click, which may itself change what is shown.
    for (const GameObject* up = &object; up != nullptr; up = up->Parent()) {
      if (!up->ActiveInHierarchy()) fault_ = "a button under a hidden object: " + object.Name();
    }
    button->Click();
  }

  void ShakeAdNetwork() {
    AdNetwork& ads = Ads();
    // Starts from the current settings, so each shake builds on earlier ones: choosing absent
    // after late changes the fill rate but keeps the delays of 3 to 20.
    AdNetworkSettings settings = ads.Settings();
    switch (Pick(4)) {
      case 0:  // ready at once
        settings.fillRate = 1.0f;
        settings.fillDelayMin = settings.fillDelayMax = 0.0;
        break;
      case 1:  // late
        settings.fillRate = 1.0f;
        settings.fillDelayMin = 3.0;
        settings.fillDelayMax = 20.0;
        break;
      case 2:  // absent
        settings.fillRate = 0.0f;
        break;
      default:  // failing
        settings.initFails = true;
        break;
    }
    settings.adSeconds = Pick(8);
    ads.SetSettings(settings);
    for (const std::string& placement : ads.PlacementNames()) {
      // About 15 in 100 placements are forced ready and as many forced not ready; the rest are
      // left as they were.
      if (Chance(0.3)) ads.SetPlacementReady(placement, Chance(0.5));
    }
  }

  // Undo must put back exactly what the last move recorded.
  void UndoAndCheck() {
    LevelManager& manager = levels();
    const BoardSession& session = manager.Session();
    if (session.NextUndo() == nullptr) {
      manager.Undo();
      return;
    }
    // Copied before the undo, because the session's next record is a different one, or none, once
    // the move is taken back.
    const BoardState expected = *session.NextUndo();
    const int levelBefore = manager.levelId;
    manager.Undo();
    // On another level the record describes a board that is no longer there, so there is nothing
    // to compare.
    if (manager.levelId != levelBefore) return;
    const std::vector<Ref<Ball>>& balls = session.Balls();
    for (std::size_t i = 0; i < balls.size() && i < expected.balls.size(); ++i) {
      if (balls[i]->data.curPos != expected.balls[i].curPos ||
          balls[i]->data.hasIntoHole != expected.balls[i].hasIntoHole) {
        fault_ = "undo put ball " + std::to_string(i) + " elsewhere than recorded";
      }
      // The flag and the place must agree: a ball counted as holed has to lie over some hole.
      if (balls[i]->data.hasIntoHole && !OverAHole(balls[i]->transform().Position())) {
        fault_ = "undo put ball " + std::to_string(i) + " back on the board while it counts as holed";
      }
    }
    const std::vector<Ref<Hole>>& holes = session.Holes();
    for (std::size_t i = 0; i < holes.size() && i < expected.holes.size(); ++i) {
      if (holes[i]->HasBall() != expected.holes[i]) fault_ = "undo left hole " + std::to_string(i) + " wrong";
    }
  }

  bool OverAHole(Vector3 position) {
    const std::vector<Ref<Hole>>& holes = levels().Session().Holes();
    return std::any_of(holes.begin(), holes.end(), [&](const Ref<Hole>& hole) {
      const Vector3 centre = hole->transform().Position();
      // Height is left out, so a ball sunk into its hole still matches. A ball 0.2 to the side is
      // over the hole, one at exactly 0.3 is not.
      return Vector3::Distance({position.x, 0, position.z}, {centre.x, 0, centre.z}) < 0.3f;
    });
  }

  std::string Invariants() {
    if (!fault_.empty()) return fault_;
    // Must come before Check: if a win and its 20 coins arrive in the same frame, checking first
    // would see 1 payment for 0 wins.
    if (const GameManager* game = GameManager::Instance()) coins_.Watch(*game);
    if (std::string coins = coins_.Check(Ads().RewardsReported()); !coins.empty()) return coins;
    const PlayerData& player = PlayerData::GetInstance();
    const SettingsStore& prefs = engine().Prefs();
    // What a restart would read, with the defaults the player data starts from.
    if (prefs.GetInt(Const::PLAYER_COIN, 0) != player.Coin()) return "stored coins differ from the player's";
    if (prefs.GetInt(Const::PLAYER_CURLEVEL, 1) != player.CurLevel()) return "stored level differs from the player's";
    if (prefs.GetInt(Const::PLAYER_CURSKIN, 1) != player.CurSkinID()) return "stored skin differs from the player's";
    // Two would mean that a replaced level stayed behind, none that its successor never came.
    const std::size_t levelsInPlay = engine().FindObjectsOfType<Level>().size();
    if (levelsInPlay != 1) return std::to_string(levelsInPlay) + " levels in play";
    return "";
  }

  std::mt19937 random_;
  // Set only between a press and its release; Act empties it on its next call.
  std::optional<Vector3> releaseAt_;
  int pausedFrames_ = 0;
  CoinWatch coins_;
  std::string fault_;
};

TEST_P(MonkeyTest, PlaysWithoutBreakingTheRules) {
  const int frames = Frames();
  for (int frame = 0; frame < frames; ++frame) {
    Act();
    RunFrames(1);
    const std::string fault = Invariants();
    ASSERT_EQ(fault, "") << "seed " << GetParam() << ", frame " << frame;
  }
}

// The end of the range is excluded, so seeds 1 to 8 run, 240,000 frames in all by default.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Range<std::uint32_t>(1, 9));

}  // namespace
}  // namespace pellora
