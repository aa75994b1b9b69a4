/*
 * Writes small JSON level templates, boots the game scene on them and checks how the level manager
 * picks, loads, frames, steps and reloads a level. A template must be written before the Boot or
 * load that reads it. The tests then run frames or call the manager and its session directly, and
 * read the state back. A replaced board lives on until the frame ends, so old and new objects
 * exist side by side right after a reload.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "tests/level/game_scene_fixture.h"
#include "ui/board_area.h"

namespace pellora {
namespace {

using testing::GameSceneFixture;

std::string StraightTile(float x, float z) {
  return R"({"template": "Board/Tile_Straight", "position": [)" + std::to_string(x) + ", 0, " + std::to_string(z) +
         "]}";
}
// Starts with a comma, so it follows another entry and cannot open the children list. StraightTile
// brings no comma, so two tiles need one written between them.
std::string Object(const char* tmpl, float x, float z) {
  return std::string(R"(, {"template": ")") + tmpl + R"(", "position": [)" + std::to_string(x) + ", 0, " +
         std::to_string(z) + "]}";
}

// The level number shows in the template's root name, so a test can tell which one loaded.
std::string NumberedLevel(int number) {
  return R"({"name": "Level_)" + std::to_string(number) + R"(", "components": [{"type": "Level"}], "children": [)" +
         StraightTile(0, 0) + Object("Board/PlayerBall", 0, -0.5f) + Object("Board/Hole", 0, 0) + "]}";
}

class LevelManagerTest : public GameSceneFixture {
 protected:
  std::string LoadedName() { return levels().curLevel->gameObject().Name(); }
};

TEST_F(LevelManagerTest, LoadsTheTemplateThatCurLevelNames) {
  for (int n = 1; n <= PlayerData::LevelCount; ++n) WriteLevel(n, NumberedLevel(n));
  for (int level : {7, 50}) {
    Boot(level);
    EXPECT_EQ(levels().levelId, level);
    EXPECT_EQ(LoadedName(), "Level_" + std::to_string(level));
  }
}

TEST_F(LevelManagerTest, PastTheLastLevelEveryLoadPicksAtRandomAndRestartKeepsIt) {
  for (int n = 1; n <= PlayerData::LevelCount; ++n) WriteLevel(n, NumberedLevel(n));
  Boot(51);
  std::set<int> seen;
  // A uniform pick gives about 28 different numbers in 40 draws from 50, so the check for more
  // than 10 leaves a wide margin, while a pick that stuck would give 1.
  for (int i = 0; i < 40; ++i) {
    levels().NextLevel();
    const int picked = levels().levelId;
    ASSERT_GE(picked, 1);
    ASSERT_LE(picked, 50);
    seen.insert(picked);
    levels().GenerateLevel(false);
    EXPECT_EQ(levels().levelId, picked);
    EXPECT_EQ(LoadedName(), "Level_" + std::to_string(picked));
    RunFrames(1);
  }
  EXPECT_GT(seen.size(), 10u);
  // The random pick shows in levelId but must not reach the saved progress, which stays one past
  // the last level.
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 51);
}

TEST_F(LevelManagerTest, FramesTheCameraAndBackdropOverTheBoard) {
  struct Case {
    const char* name;
    std::string tiles;
    Vector3 centre;
    // The two sizes are measured differently: xNum counts tiles across, while zNum is the distance
    // between the first and last row. Columns 0 to 4 give 5, rows 0 to 6 give 6, and a single tile
    // gives 1 and 0.
    float xNum;
    float zNum;
    // How much of the free area the board takes, the way it fills.
    float fill;
  };
  std::string grid;
  for (int x = 0; x < 5; ++x) {
    for (int z = 0; z < 7; ++z)
      grid += (grid.empty() ? "" : ", ") + StraightTile(static_cast<float>(x), static_cast<float>(z));
  }
  const Case cases[] = {
      // A small board is framed as if it were 3.5 tiles across, so its tiles stay a sensible size.
      {"one tile",
       StraightTile(2, 5) + Object("Board/PlayerBall", 2, 4.5f) + Object("Board/Hole", 2, 5),
       {2, 0, 5},
       1,
       0,
       2.0f / 3.5f},
      {"5 x 7 board", grid + Object("Board/PlayerBall", 0, -0.5f) + Object("Board/Hole", 4, 6), {2, 0, 3}, 5, 6, 1.0f},
  };
  for (const Case& c : cases) {
    WriteLevel(1, LevelWithTiles(c.tiles));
    Boot(1);
    float xNum = 0;
    float zNum = 0;
    EXPECT_EQ(levels().GetTilesCenter(xNum, zNum), c.centre) << c.name;
    EXPECT_FLOAT_EQ(xNum, c.xNum) << c.name;
    EXPECT_FLOAT_EQ(zNum, c.zNum) << c.name;
    // The board, framed with half a tile to spare, sits in the middle of the free area between
    // the controls and fills it across one way or the other.
    const Camera& camera = *levels()._camera;
    const ScreenBox area = BoardArea(GameManager::Instance()->uiManager->gameObject());
    const Vector3 middle = camera.WorldToScreenPoint(c.centre);
    EXPECT_NEAR(middle.x, (area.xMin + area.xMax) * 0.5f, 0.5f) << c.name;
    EXPECT_NEAR(middle.y, (area.yMin + area.yMax) * 0.5f, 0.5f) << c.name;
    // The unequal offsets make up for the unequal measures. For 5 x 7 they are 5 * 0.5 + 0.5 = 3
    // across and 6 * 0.5 + 1 = 4 along, a box of 6 by 8 units around a board of 5 by 7.
    const Vector3 low = camera.WorldToScreenPoint(c.centre - Vector3(c.xNum * 0.5f + 0.5f, 0, c.zNum * 0.5f + 1.0f));
    const Vector3 high = camera.WorldToScreenPoint(c.centre + Vector3(c.xNum * 0.5f + 0.5f, 0, c.zNum * 0.5f + 1.0f));
    EXPECT_GE(low.x, area.xMin - 0.5f) << c.name;
    EXPECT_GE(low.y, area.yMin - 0.5f) << c.name;
    EXPECT_LE(high.x, area.xMax + 0.5f) << c.name;
    EXPECT_LE(high.y, area.yMax + 0.5f) << c.name;
    // The tighter direction limits the zoom, so the larger ratio is compared. One tile with its
    // margin is 2 units wide in a frame of 3.5, hence about 0.57.
    EXPECT_NEAR(std::max((high.x - low.x) / area.Width(), (high.y - low.y) / area.Height()), c.fill, 1e-3) << c.name;
    EXPECT_EQ(engine().Find("TilesBg")->transform().Position(), c.centre - Vector3(0, 1, 0)) << c.name;
  }
}

TEST_F(LevelManagerTest, StepEndsWhenAnyBallRestsAndLevelIsWonWhenEveryHoleHoldsABall) {
  WriteLevel(1, LevelWithTiles(StraightTile(0, 0) + ", " + StraightTile(0, 1),
                               Object("Board/PlayerBall", 0, -0.5f) + Object("Board/Ball", 0, 0.5f) +
                                   Object("Board/Hole", 0, 0) + Object("Board/Hole", 0, 1)));
  Boot(1);
  ASSERT_EQ(levels().Session().Balls().size(), 2u);
  ASSERT_EQ(levels().Session().Holes().size(), 2u);

  struct StepCase {
    BallState first;
    BallState second;
    bool finished;
  };
  const StepCase steps[] = {
      {BallState::Move, BallState::Move, false},    {BallState::Move, BallState::SlowDown, false},
      {BallState::Idle, BallState::Move, true},     {BallState::Move, BallState::DropIn, true},
      {BallState::SlipAway, BallState::Move, true}, {BallState::SlowDown, BallState::WrongInput, true},
  };
  // States are written straight into the balls and no frame runs, so CheckStepFinish judges just
  // these pairs. Move and SlowDown keep a step open; one ball in another of the listed states ends
  // it, even while the second still rolls.
  for (const StepCase& c : steps) {
    levels().Session().Balls()[0]->mState = c.first;
    levels().Session().Balls()[1]->mState = c.second;
    EXPECT_EQ(levels().CheckStepFinish(), c.finished) << static_cast<int>(c.first) << "," << static_cast<int>(c.second);
  }

  struct HoleCase {
    bool first;
    bool second;
    bool won;
  };
  for (const HoleCase& c : {HoleCase{true, true, true}, HoleCase{true, false, false}, HoleCase{false, false, false}}) {
    levels().Session().Holes()[0]->SetHasBall(c.first);
    levels().Session().Holes()[1]->SetHasBall(c.second);
    EXPECT_EQ(levels().CheckLevelSuccess(), c.won);
  }
  levels().Session().Begin(levels().Session().Balls(), {});
  EXPECT_TRUE(levels().CheckLevelSuccess()) << "a level without holes counts as won";
}

TEST_F(LevelManagerTest, UpdateEndsTheStepThenShowsTheHintOneFrameLater) {
  WriteLevel(
      1, LevelWithTiles(StraightTile(0, 0) + ", " + StraightTile(0, -1),
                        Object("Board/PlayerBall", 0, -0.5f) + Object("Board/Hole", 0, 0), R"(["Up", "Down", "Up"])"));
  Boot(1, 0);
  engine().RunFrame(1.0f / 60.0f);  // starts the game manager, which loads the level, then steps once
  LevelManager& lm = levels();
  // Loads the level again, now with hints on. hintDirIndex is the position of the next hint to
  // show, so it is 1 once the first Up is shown.
  lm.GenerateLevel(true);
  EXPECT_EQ(lm.curLevel->hintDirIndex, 1) << "the load shows the first hint";
  // A step that followed the first hint, its ball brought to rest at once (no frame runs).
  Ball& player = *lm.Session().Balls().front();
  // Setting Idle replaces the whole roll, so the next Update sees a ball at rest. The ball never
  // leaves z = -0.5, between the two tiles, and so has a path both Up and Down each time.
  const auto play = [&](Direction swiped) {
    ASSERT_EQ(lm.Session().Play(swiped), PlayOutcome::Rolling) << NameOf(swiped);
    player.SetState(BallState::Idle);
  };
  play(Direction::Up);

  // The first Update notices the resting ball and marks the step finished; the second finds it
  // finished without a hint and shows one.
  lm.Update();
  EXPECT_TRUE(lm.Session().StepFinish());
  EXPECT_EQ(lm.curLevel->hintDirIndex, 1) << "no hint in the frame the step ends";
  lm.Update();
  EXPECT_TRUE(lm.Session().HasShowHint());
  EXPECT_EQ(lm.curLevel->hintDirIndex, 2);
  lm.Update();
  EXPECT_EQ(lm.curLevel->hintDirIndex, 2) << "once per step";

  // Two more ended steps on the solution use up the hints; the index stays past the last.
  for (const Direction swiped : {Direction::Down, Direction::Up}) {
    // The step Down shows the third hint and raises the index from 2 to 3; the last Up has no hint
    // left and leaves it at 3.
    play(swiped);
    lm.Update();
    lm.Update();
  }
  EXPECT_EQ(lm.curLevel->hintDirIndex, 3);
}

TEST_F(LevelManagerTest, AReloadSeesOnlyTheNewLevelAlthoughTheOldIsFreedLater) {
  WriteLevel(1, LevelWithTiles(StraightTile(0, 0) + ", " + StraightTile(0, 1),
                               Object("Board/PlayerBall", 0, -0.5f) + Object("Board/Hole", 0, 1)));
  Boot(1);
  LevelManager& lm = levels();
  // These Refs are copied before the reload because they can still be tested afterwards: a Ref
  // turns false once its object is destroyed.
  const Ref<Level> oldLevel = lm.curLevel;
  const Ref<Ball> oldBall = lm.Session().Balls().at(0);
  const Ref<Hole> oldHole = lm.Session().Holes().at(0);
  const Ref<Tile> oldTile = lm.GetTiles().at(0);

  lm.RestartLevel();
  ASSERT_TRUE(oldLevel) << "destroyed only at the end of the frame";
  EXPECT_FALSE(oldLevel->gameObject().ActiveSelf());
  // The old board still exists here, so a search that included it would count 2 balls, 2 holes and
  // 4 tiles.
  ASSERT_EQ(lm.Session().Balls().size(), 1u);
  ASSERT_EQ(lm.Session().Holes().size(), 1u);
  ASSERT_EQ(lm.GetTiles().size(), 2u);
  EXPECT_FALSE(lm.Session().Balls()[0] == oldBall);
  EXPECT_FALSE(lm.Session().Holes()[0] == oldHole);
  for (const Ref<Tile>& tile : lm.GetTiles()) EXPECT_FALSE(tile == oldTile);
  EXPECT_EQ(lm.curLevel->player, &lm.Session().Balls()[0]->transform());

  RunFrames(1);
  EXPECT_FALSE(oldLevel);
  EXPECT_FALSE(oldBall);
}

TEST_F(LevelManagerTest, TilesAreBuiltOnceAfterALoad) {
  // The tile stands away from the origin so that shifting its check points twice would show. Its
  // near end is expected at z = 4 - 0.5 = 3.5.
  WriteLevel(1, LevelWithTiles(StraightTile(3, 4), Object("Board/PlayerBall", 3, 3.5f) + Object("Board/Hole", 3, 4)));
  Boot(1);
  const auto first = levels().GetTiles();
  const auto second = levels().GetTiles();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], second[0]);
  // A second build would have moved the check points again.
  EXPECT_EQ(second[0]->paths[0].checkPoints[0], Vector3(3, 0, 3.5f));
  EXPECT_EQ(second[0]->paths[0].points.size(), 51u);
}

TEST_F(LevelManagerTest, ABrokenTemplateIsReportedAndLeavesTheBoardAsItWas) {
  WriteLevel(1, LevelWithTiles(StraightTile(0, 0), Object("Board/PlayerBall", 0, -0.5f) + Object("Board/Hole", 0, 0)));
  // The JSON is well formed, but Sideways is not a direction, so the load fails on the hint list.
  WriteLevel(2, R"({"components": [{"type": "Level", "hintDir": ["Sideways"]}]})");
  Boot(1);
  const Ref<Level> before = levels().curLevel;
  PlayerData::GetInstance().SetCurLevel(2);
  // NextLevel loads the level that CurLevel names and does not advance it, so the number is set
  // first.
  levels().NextLevel();
  RunFrames(1);
  EXPECT_EQ(levels().curLevel, before);
  const auto& lines = engine().GetLog().Lines();
  // A single line must name the level, its template path and the bad field; parts spread over
  // several messages do not count.
  const bool reported = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("Cannot load level 2") != std::string::npos && line.find("Levels/Level_2") != std::string::npos &&
           line.find("hintDir") != std::string::npos;
  });
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace pellora
