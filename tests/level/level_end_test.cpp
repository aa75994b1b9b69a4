#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/ball.h"
#include "level/game_manager.h"
#include "progress/player_data.h"
#include "tests/level/game_scene_fixture.h"

namespace pellora {
namespace {

// The player ball rolls up into a hole on the second tile; with `secondHole`, a hole further
// up stays empty when it drops.
std::string Level(bool secondHole) {
  std::string children = R"({"template": "Board/Tile_Straight", "position": [0, 0, 0]},
    {"template": "Board/Tile_Straight", "position": [0, 0, 1]},
    {"template": "Board/PlayerBall", "position": [0, 0, -0.5]},
    {"template": "Board/Hole", "position": [0, 0, 1]})";
  if (secondHole) {
    children += R"(, {"template": "Board/Tile_Straight", "position": [0, 0, 2]},
      {"template": "Board/Hole", "position": [0, 0, 2]})";
  }
  return R"({"components": [{"type": "Level"}], "children": [)" + children + "]}";
}

class LevelEndTest : public testing::GameSceneFixture {
 protected:
  // Frames until the player ball has dropped in; the end check runs in that frame.
  int RollIntoTheHole() {
    EXPECT_FALSE(levels().balls.empty()) << "the level did not load";
    if (levels().balls.empty()) return 120;
    Swipe({540, 900, 0}, {540, 1100, 0});
    int frames = 0;
    while (!levels().balls.front()->data.hasIntoHole && frames < 120) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }
  bool Logged(const std::string& line) {
    const auto& lines = engine().GetLog().Lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

TEST_F(LevelEndTest, TheLastHoleFilledByThePlayerWinsTwentyCoinsAndTheNextLevel) {
  WriteLevel(4, Level(false));
  Boot(4);
  ASSERT_LT(RollIntoTheHole(), 120);
  EXPECT_TRUE(Logged("check level end"));
  PlayerData& player = PlayerData::GetInstance();
  const int coins = player.Coin();

  RunFrames(29);
  EXPECT_EQ(player.Coin(), coins) << "nothing before 0.5 s";
  RunFrames(31);  // 1.0 s after the end
  EXPECT_EQ(player.Coin(), coins + 20);
  EXPECT_EQ(player.CurLevel(), 5);
}

TEST_F(LevelEndTest, DroppingInWhileAHoleIsEmptyLosesAndKeepsTheLevel) {
  WriteLevel(4, Level(true));
  Boot(4);
  ASSERT_LT(RollIntoTheHole(), 120);
  EXPECT_TRUE(Logged("check level end"));
  RunFrames(120);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 4);
  EXPECT_EQ(PlayerData::GetInstance().Coin(), 0);
}

}  // namespace
}  // namespace pellora
