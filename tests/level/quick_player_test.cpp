#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/ball.h"
#include "board/hole.h"
#include "level/board_session.h"
#include "level/level.h"
#include "platform/audio/audio_player.h"
#include "progress/player_data.h"
#include "tests/test_case_names.h"
#include "tests/ui/panels_fixture.h"
#include "tools/levels/board_key.h"
#include "ui/panel.h"

namespace pellora {
namespace {

// Every shipped level from the first after the lessons, played by a quick player: the next
// swipe the moment a ball drops, undo at any frame, a hint bought whenever, the level list
// opened while a win is being staged. Whatever levels ship, their stored solutions must win.
constexpr int FirstLevel = 11;
// The sanitizer build runs the engine about 30 times slower: it plays every eighth level, and
// tries a third of the frames.
#ifdef __SANITIZE_ADDRESS__
constexpr int LevelStep = 8;
constexpr int FrameStep = 3;
#else
constexpr int LevelStep = 1;
constexpr int FrameStep = 1;
#endif
// A move that has not come to rest after this long is a fault of its own.
constexpr int MaxMoveFrames = 1200;

class QuickPlayerTest : public testing::PanelsFixture, public ::testing::WithParamInterface<int> {
 protected:
  // The stored solution played at the player's pace, each move to rest: the board before each
  // move, the key of the board after it, and whether it dropped a ball that was not the last.
  struct Reference {
    std::vector<BoardState> before;
    std::vector<std::string> after;
    std::vector<bool> drops;
  };

  void SetUp() override { Boot(GetParam()); }

  BoardSession& session() { return levels().Session(); }
  const std::vector<Direction>& Solution() { return levels().curLevel->hintDir; }
  bool Decided() { return game().DecidedEnd() != nullptr; }
  bool Won() { return Decided() && game().DecidedEnd()->outcome == LevelOutcome::Won; }

  int Filled() {
    const std::vector<Ref<Hole>>& holes = session().Holes();
    return static_cast<int>(std::count_if(holes.begin(), holes.end(), [](const Ref<Hole>& h) { return h->HasBall(); }));
  }

  // Until every ball rests and lies still, or the level is decided.
  void Settle() {
    const auto still = [&] {
      const std::vector<Ref<Ball>>& balls = session().Balls();
      return std::none_of(balls.begin(), balls.end(), [](const Ref<Ball>& b) { return b->FallingFrom().has_value(); });
    };
    for (int frame = 0; frame < MaxMoveFrames && !Decided() && !(session().AtRest() && still()); ++frame) RunFrames(1);
  }

  std::string Key() { return levels::BoardKey(session().Capture()); }

  // A ball that counts as holed lies over a hole, not on the board.
  std::string Ghost() {
    const std::vector<Ref<Ball>>& balls = session().Balls();
    const std::vector<Ref<Hole>>& holes = session().Holes();
    for (std::size_t i = 0; i < balls.size(); ++i) {
      if (!balls[i]->data.hasIntoHole) continue;
      const Vector3 at = balls[i]->transform().Position();
      const bool overAHole = std::any_of(holes.begin(), holes.end(), [&](const Ref<Hole>& hole) {
        const Vector3 centre = hole->transform().Position();
        return Vector3::Distance({at.x, 0, at.z}, {centre.x, 0, centre.z}) < 0.3f;
      });
      if (!overAHole) return "ball " + std::to_string(i) + " counts as holed on the board";
    }
    return "";
  }

  // A quick player swipes again every frame until the board takes it.
  PlayOutcome PlayAsSoonAsTaken(Direction direction) {
    PlayOutcome outcome = session().Play(direction);
    for (int frame = 0; frame < MaxMoveFrames && outcome == PlayOutcome::Refused; ++frame) {
      RunFrames(1);
      outcome = session().Play(direction);
    }
    return outcome;
  }

  Reference PlayReference() {
    Reference reference;
    const std::vector<Direction> solution = Solution();
    for (std::size_t i = 0; i < solution.size(); ++i) {
      reference.before.push_back(session().Capture());
      const int filled = Filled();
      EXPECT_EQ(session().Play(solution[i]), PlayOutcome::Rolling) << "move " << i;
      Settle();
      reference.after.push_back(Key());
      reference.drops.push_back(Filled() > filled && i + 1 < solution.size());
    }
    EXPECT_TRUE(Won()) << "the stored solution wins";
    return reference;
  }

  // The board before move `move`, built afresh the way undo builds it.
  void StartFrom(const Reference& reference, std::size_t move) {
    levels().RestartLevel();
    RunFrames(1);
    session().Restore(reference.before[move]);
  }

  // Move `move`, until the frame its first ball drops in.
  bool PlayUntilADrop(Direction direction) {
    const int filled = Filled();
    if (session().Play(direction) != PlayOutcome::Rolling) return false;
    for (int frame = 0; frame < MaxMoveFrames && Filled() == filled; ++frame) RunFrames(1);
    return Filled() > filled;
  }
};

// The swipe at 0 to 40 frames after a drop is taken at once or, while a ball still rolls,
// refused until it rests; either way the board it leaves is the one a patient player gets.
// Every other offset also takes the swipe back at once: the dropped ball goes back to its hole.
TEST_P(QuickPlayerTest, TheNextSwipeAtAnyFrameAfterADropKeepsTheWin) {
  const Reference reference = PlayReference();
  const std::vector<Direction> solution = Solution();
  for (std::size_t i = 0; i + 1 < solution.size(); ++i) {
    if (!reference.drops[i]) continue;
    for (int offset = 0; offset <= 40; offset += FrameStep) {
      const std::string name = "move " + std::to_string(i + 2) + " " + std::to_string(offset) + " frames after a drop";
      StartFrom(reference, i);
      ASSERT_TRUE(PlayUntilADrop(solution[i])) << name;
      RunFrames(offset);
      ASSERT_EQ(PlayAsSoonAsTaken(solution[i + 1]), PlayOutcome::Rolling) << name;
      if (offset % 2 == 1) {
        const std::string recorded = levels::BoardKey(*session().NextUndo());
        levels().Undo();
        ASSERT_EQ(Ghost(), "") << name << ", undone at once";
        Settle();
        ASSERT_EQ(Key(), recorded) << name << ", undone at once";
        ASSERT_EQ(PlayAsSoonAsTaken(solution[i + 1]), PlayOutcome::Rolling) << name << ", played again";
      }
      Settle();
      ASSERT_EQ(Key(), reference.after[i + 1]) << name;
      ASSERT_EQ(Won(), i + 2 == solution.size()) << name;
      ASSERT_EQ(Ghost(), "") << name;
    }
  }
}

// An undo at any frame of a move puts back exactly the board before it: every frame while the
// swipe's ball is not yet the ball in play, then every few frames through the roll, the strikes
// and the drops.
TEST_P(QuickPlayerTest, UndoAtAnyFrameOfAMovePutsBackTheBoardBeforeIt) {
  const Reference reference = PlayReference();
  const std::vector<Direction> solution = Solution();
  for (std::size_t i = 0; i < solution.size(); ++i) {
    const BoardState& before = reference.before[i];
    // Each undo puts back the board that the next try plays from.
    StartFrom(reference, i);
    for (int frame = 0; frame <= 90; frame += frame < 3 ? 1 : 5 * FrameStep) {
      const std::string name = "move " + std::to_string(i + 1) + ", undone after " + std::to_string(frame) + " frames";
      ASSERT_EQ(session().Play(solution[i]), PlayOutcome::Rolling) << name;
      RunFrames(frame);
      if (Won()) break;  // a won board is not taken back
      levels().Undo();
      ASSERT_FALSE(Decided()) << name;
      const std::vector<Ref<Ball>>& balls = session().Balls();
      for (std::size_t b = 0; b < balls.size(); ++b) {
        ASSERT_EQ(balls[b]->data.hasIntoHole, before.balls[b].hasIntoHole) << name << ", ball " << b;
        if (before.balls[b].hasIntoHole) continue;
        ASSERT_EQ(balls[b]->transform().Position(), before.balls[b].curPos) << name << ", ball " << b;
      }
      std::vector<bool> holes;
      for (const Ref<Hole>& hole : session().Holes()) holes.push_back(hole->HasBall());
      ASSERT_EQ(holes, before.holes) << name;
      ASSERT_EQ(Ghost(), "") << name;
      ASSERT_EQ(session().UndoCount(), 0u) << name;
    }
  }
}

// A hint bought after 0, 1 or 3 moves, right or wrong, at rest or mid-roll, shows the first
// stored swipe on the fresh board, then the next once that one is played.
TEST_P(QuickPlayerTest, ABoughtHintStartsFromTheFreshBoard) {
  const std::vector<Direction> solution = Solution();
  for (const std::size_t moves : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
    for (const bool right : {true, false}) {
      for (const bool midRoll : {false, true}) {
        if (moves == 0 && (!right || midRoll)) continue;
        const std::string name =
            std::to_string(moves) + (right ? " right" : " wrong") + " moves" + (midRoll ? ", reward mid-roll" : "");
        levels().GenerateLevel(false);
        RunFrames(1);
        for (std::size_t m = 0; m < moves && m < solution.size() && !Decided(); ++m) {
          bool played = false;
          if (right || m + 1 < moves) {
            played = session().Play(solution[m]) == PlayOutcome::Rolling;
          } else {
            for (const Direction other : AllValues<Direction>()) {
              if (other != solution[m] && !played) played = session().Play(other) == PlayOutcome::Rolling;
            }
          }
          if (!played) break;
          if (midRoll && m + 1 == moves) {
            RunFrames(3);
          } else {
            Settle();
          }
        }
        levels().GenerateLevel(true);
        RunFrames(3);
        ASSERT_TRUE(ui().GestureShown()) << name;
        ASSERT_EQ(ui().GestureDirection(), solution[0]) << name;
        ASSERT_EQ(session().Play(solution[0]), PlayOutcome::Rolling) << name;
        Settle();
        RunFrames(2);
        if (solution.size() > 1) {
          ASSERT_TRUE(ui().GestureShown()) << name << ", after the first swipe";
          ASSERT_EQ(ui().GestureDirection(), solution[1]) << name << ", after the first swipe";
        }
      }
    }
  }
}

// The level list opened 0.1, 0.5 or 0.9 s into a win's wait: the win stands, heard and paid
// once, the level it unlocked is the current one, and no success panel covers the new board.
TEST_P(QuickPlayerTest, TheLevelListOpenedInsideTheWinsWaitKeepsTheWin) {
  for (const float into : {0.1f, 0.5f, 0.9f}) {
    const std::string name = std::to_string(into) + " s into the win";
    Boot(GetParam());
    const int coins = PlayerData::GetInstance().Coin();
    for (const Direction direction : Solution()) {
      ASSERT_EQ(session().Play(direction), PlayOutcome::Rolling) << name;
      Settle();
    }
    ASSERT_TRUE(Won()) << name;
    engine().Audio().TakePlayed();
    RunSeconds(into);
    ui().ShowPanel(Panel::StartPanel, true);
    Descendant(ui().gameObject(), "LevelSelectPanel")->SetActive(true);
    RunSeconds(2.0f);
    const std::vector<std::string> sounds = engine().Audio().TakePlayed().items;
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Win"), 1) << name;
    EXPECT_EQ(PlayerData::GetInstance().Coin(), coins + 20) << name;
    EXPECT_EQ(PlayerData::GetInstance().CurLevel(), GetParam() + 1) << name;
    EXPECT_GE(PlayerData::GetInstance().HighestLevel(), GetParam() + 1) << name;
    EXPECT_FALSE(ui().PanelShown(Panel::LevelFinishPanel)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, QuickPlayerTest,
                         ::testing::Range(FirstLevel, PlayerData::LevelCount + 1, LevelStep),
                         ::pellora::testing::LevelCaseName{});

}  // namespace
}  // namespace pellora
