#include <gtest/gtest.h>

#include <vector>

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

class BoardSessionTest : public testing::GameSceneFixture {
 protected:
  void SetUp() override {
    WriteLevel(1, Column);
    Boot(1);
  }
  BoardSession& session() { return levels().Session(); }

  struct Heard {
    int settled = 0;
    int refused = 0;
    std::vector<Vector3> undoneFrom;
    void OnSettled() { ++settled; }
    void OnRefused() { ++refused; }
    void OnUndone(const std::vector<Vector3>& from) { undoneFrom = from; }
  };
};

// The view and the notice read the board through the session's events: a settled board once
// per taken swipe, a refusal only when a swipe was awaited, and where the balls stood before
// an undo put them back.
TEST_F(BoardSessionTest, TellsWhenTheBoardSettlesWhenASwipeIsRefusedAndWhereAnUndoTookTheBalls) {
  Heard heard;
  session().OnSettled.Subscribe(&heard, &Heard::OnSettled);
  session().OnRefused.Subscribe(&heard, &Heard::OnRefused);
  session().OnUndone.Subscribe(&heard, &Heard::OnUndone);

  const Direction right[] = {Direction::Right};
  EXPECT_EQ(session().Swipe(right), PlayOutcome::Refused);
  EXPECT_EQ(heard.refused, 1) << "no track to the right";
  EXPECT_EQ(session().UndoCount(), 0u);

  const Direction up[] = {Direction::Up};
  ASSERT_EQ(session().Swipe(up), PlayOutcome::Rolling);
  EXPECT_EQ(session().Swipe(up), PlayOutcome::Refused);
  EXPECT_EQ(heard.refused, 1) << "a swipe while a ball rolls was not awaited";
  RunFrames(1);
  EXPECT_EQ(heard.settled, 0);
  RunFrames(180);
  EXPECT_EQ(heard.settled, 1);
  ASSERT_TRUE(session().Holes()[0]->HasBall()) << "the pushed ball dropped in";
  const Vector3 playerAfter = session().Balls()[0]->transform().Position();

  levels().Undo();
  ASSERT_EQ(heard.undoneFrom.size(), 2u);
  EXPECT_EQ(heard.undoneFrom[0], playerAfter);
  EXPECT_EQ(session().Balls()[0]->transform().Position(), Vector3(0, 0, -0.5f));
  EXPECT_FALSE(session().Holes()[0]->HasBall());
  RunFrames(10);
  EXPECT_EQ(heard.settled, 1) << "an undo is no swipe";
}

}  // namespace
}  // namespace pellora
