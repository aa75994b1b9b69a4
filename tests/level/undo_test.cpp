/*
 * Plays a small level through real swipes and levels().Undo(), and holds the live board against
 * copies taken before each move. Move swipes and lets the balls roll, Now copies the balls and
 * holes out of the session, and ExpectBoard compares such a copy with what the session holds at
 * that moment. The tests write the level and boot it before anything else. The last one calls the
 * session's Swipe directly and listens to its events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/ball.h"
#include "board/hole.h"
#include "level/board_session.h"
#include "level/level_manager.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// A column of five tiles: the player below a ball, and a hole the ball is pushed into.
const char* const Column = R"({"components": [{"type": "Level"}], "children": [
  {"template": "Board/Tile_Straight", "position": [0, 0, 0]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 3]},
  {"template": "Board/Tile_Straight", "position": [0, 0, 4]},
  {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
  {"template": "Board/Ball", "position": [0, 0, 0.5]},
  {"template": "Board/Hole", "position": [0, 0, 2]}]})";

// A copy of the board, so frames run later leave it as it was. Entries keep the session's order:
// in Column, ball 0 is the player and ball 1 the ball it pushes.
struct Board {
  std::vector<BallData> balls;
  std::vector<bool> holes;
};

class UndoTest : public testing::GameSceneFixture {
 protected:
  Board Now() {
    Board board;
    for (const Ref<Ball>& ball : levels().Session().Balls()) board.balls.push_back(ball->data);
    for (const Ref<Hole>& hole : levels().Session().Holes()) board.holes.push_back(hole->HasBall());
    return board;
  }
  // Called straight after Undo with no frame in between, so all that is compared here has to be
  // put back within that call.
  void ExpectBoard(const Board& expected, const char* when) {
    const Board now = Now();
    ASSERT_EQ(now.balls.size(), expected.balls.size()) << when;
    for (std::size_t i = 0; i < now.balls.size(); ++i) {
      EXPECT_EQ(now.balls[i].curPos, expected.balls[i].curPos) << when << ", ball " << i;
      EXPECT_EQ(now.balls[i].hasIntoHole, expected.balls[i].hasIntoHole) << when << ", ball " << i;
      // The position is held in the ball's data and in its transform; an undo that restored only
      // the data would pass the curPos check above and still show the ball elsewhere.
      EXPECT_EQ(levels().Session().Balls()[i]->transform().Position(), expected.balls[i].curPos)
          << when << ", ball " << i;
      EXPECT_EQ(levels().Session().Balls()[i]->State(), BallState::Idle) << when << ", ball " << i;
    }
    EXPECT_EQ(now.holes, expected.holes) << when;
  }
  // The drag starts at (540, 900), so {0, 200, 0} ends at (540, 1100). The 120 frames let the
  // balls come to rest, because a swipe made while one rolls is refused.
  void Move(Vector3 swipe) {
    Swipe({540, 900, 0}, Vector3{540, 900, 0} + swipe);
    RunFrames(120);
  }
};

TEST_F(UndoTest, ThreeUndosTakeBackThreeMovesAndAFourthDoesNothing) {
  WriteLevel(1, Column);
  Boot(1);
  std::vector<Board> before;
  for (const Vector3 swipe : {Vector3{0, 200, 0}, Vector3{0, 200, 0}, Vector3{0, -200, 0}}) {
    // Taken before the swipe, so before[0] is the starting board and before[2] the board after two
    // moves.
    before.push_back(Now());
    Move(swipe);
  }
  // A count of three means each swipe was taken as a move; a refused one would put the copies out
  // of step with the undos.
  ASSERT_EQ(levels().Session().UndoCount(), 3u);
  ASSERT_TRUE(levels().Session().Holes()[0]->HasBall()) << "the first push filled the hole";

  // Runs backwards through the copies: the first undo must give before[2], the last before[0].
  for (int undo = 2; undo >= 0; --undo) {
    levels().Undo();
    ExpectBoard(before[static_cast<std::size_t>(undo)], undo == 0 ? "back at the start" : "one move back");
    RunFrames(1);
  }
  EXPECT_TRUE((levels().Session().UndoCount() == 0u));

  const Ref<Level> loaded = levels().curLevel;
  levels().Undo();
  EXPECT_EQ(levels().curLevel, loaded) << "nothing left to undo: no reload";
}

TEST_F(UndoTest, AnUndoneBoardPlaysOnLikeAFreshOne) {
  WriteLevel(1, Column);
  Boot(1);
  Move({0, 200, 0});
  levels().Undo();
  RunFrames(1);
  Move({0, 200, 0});
  EXPECT_TRUE(levels().Session().Holes()[0]->HasBall());
  EXPECT_TRUE(levels().Session().Balls()[1]->data.hasIntoHole);
  // The player starts at z -0.5 and stops at 0.5, where the ball it struck had stood.
  EXPECT_EQ(levels().Session().Balls()[0]->transform().Position(), Vector3(0, 0, 0.5f));
}

// The view and the notice read the board through the session's events: a settled board once
// per taken swipe, a refusal only when a swipe was awaited, and where the balls stood before
// an undo put them back.
TEST_F(UndoTest, TellsWhenTheBoardSettlesWhenASwipeIsRefusedAndWhereAnUndoTookTheBalls) {
  WriteLevel(1, Column);
  Boot(1);
  BoardSession& session = levels().Session();
  struct Heard {
    int settled = 0;
    int refused = 0;
    std::vector<Vector3> undoneFrom;
    void OnSettled() { ++settled; }
    void OnRefused() { ++refused; }
    void OnUndone(const std::vector<Vector3>& from) { undoneFrom = from; }
  } heard;
  session.OnSettled.Subscribe(&heard, &Heard::OnSettled);
  session.OnRefused.Subscribe(&heard, &Heard::OnRefused);
  session.OnUndone.Subscribe(&heard, &Heard::OnUndone);

  const Direction right[] = {Direction::Right};
  EXPECT_EQ(session.Swipe(right), PlayOutcome::Refused);
  EXPECT_EQ(heard.refused, 1) << "no track to the right";
  EXPECT_EQ(session.UndoCount(), 0u);

  const Direction up[] = {Direction::Up};
  ASSERT_EQ(session.Swipe(up), PlayOutcome::Rolling);
  // The outcome is Refused, as for the swipe to the right, but OnRefused stays silent: the return
  // value alone does not tell the two cases apart.
  EXPECT_EQ(session.Swipe(up), PlayOutcome::Refused);
  EXPECT_EQ(heard.refused, 1) << "a swipe while a ball rolls was not awaited";
  RunFrames(1);
  EXPECT_EQ(heard.settled, 0);
  RunFrames(180);
  EXPECT_EQ(heard.settled, 1);
  ASSERT_TRUE(session.Holes()[0]->HasBall()) << "the pushed ball dropped in";
  // Read before the undo moves the ball back, since OnUndone has to report this position and not
  // the restored one.
  const Vector3 playerAfter = session.Balls()[0]->transform().Position();

  levels().Undo();
  ASSERT_EQ(heard.undoneFrom.size(), 2u);
  EXPECT_EQ(heard.undoneFrom[0], playerAfter);
  EXPECT_EQ(session.Balls()[0]->transform().Position(), Vector3(0, 0, -0.5f));
  EXPECT_FALSE(session.Holes()[0]->HasBall());
  RunFrames(10);
  EXPECT_EQ(heard.settled, 1) << "an undo is no swipe";
}

}  // namespace
}  // namespace pellora
