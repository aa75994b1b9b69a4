/*
 * Checks the coin images that fly to the counter: how many there are, when each leaves and ends,
 * where it lands, and how the counter's number follows. Track compares the live coins with the
 * flights noted so far, and PlayTracked calls it after each frame, so times are known to the
 * frame. Tests also call Track straight after starting an effect, before any frame runs, because
 * the first coin appears within that call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"
#include "tests/ui/ui_scene_fixture.h"

namespace pellora {
namespace {

using testing::UiSceneFixture;

class CoinEffectTest : public UiSceneFixture {
 protected:
  // One coin's recorded life. A negative gone means that it is still flying; last keeps the
  // position from the latest Track that saw it alive, since a destroyed coin can no longer be
  // asked.
  struct Flight {
    Ref<GameObject> coin;
    double born = 0.0;
    double gone = -1.0;
    Vector3 last;
  };

  CoinEffectTest() {
    WriteLevel(1, R"({"components": [{"type": "Level"}], "children": [
      {"template": "Board/Tile_Straight"}, {"template": "Board/PlayerBall", "position": [0, 0, -0.5]}]})");
    Boot();
  }

  double Now() { return engine().Time().FrameTime(); }

  // Notes coins that appeared and coins that went since the last call.
  void Track() {
    for (Flight& flight : flights) {
      if (flight.gone >= 0.0) continue;
      // A coin marked for destruction counts as gone even while the reference still reaches it.
      if (!flight.coin || flight.coin->MarkedForDestroy()) {
        flight.gone = Now();
      } else {
        flight.last = flight.coin->transform().LocalPosition();
      }
    }
    for (GameObject* coin : ui().LiveCoins()) {
      // Matches by object rather than by number, so a coin that appears in the same frame as
      // another goes is still noticed.
      const bool known = std::any_of(flights.begin(), flights.end(), [&](const Flight& f) { return f.coin == coin; });
      if (!known) flights.push_back({coin, Now(), -1.0, coin->transform().LocalPosition()});
    }
  }
  void PlayTracked(float seconds) {
    // Rounded, not truncated, so a quotient that comes out just under a whole number does not lose
    // a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
      RunFrames(1);
      Track();
    }
  }
  const std::string& Counter() { return engine().Find("text_Coin")->GetComponent<Text>()->text; }

  std::vector<Flight> flights;
};

TEST_F(CoinEffectTest, OneImageForEveryFiveCoins) {
  struct Case {
    int num;
    std::size_t images;
  };
  // The division rounds down: 24 coins give 4 images and 4 give none. A loss or a zero change
  // gives none either.
  for (const Case& c : {Case{4, 0}, Case{5, 1}, Case{24, 4}, Case{-20, 0}, Case{0, 0}}) {
    flights.clear();
    ui().ShowCoinGetEffect(c.num, {0, 0, 0});
    Track();
    // Long enough for the largest case: the fourth coin leaves at about 0.15 s and lands near 1.15
    // s, so no coin may be left alive afterwards.
    PlayTracked(2.0f);
    EXPECT_EQ(flights.size(), c.images) << c.num << " coins";
    EXPECT_TRUE(ui().LiveCoins().empty());
  }
}

TEST_F(CoinEffectTest, TwoHundredCoinsLeaveAtIntervalsAndEachGoesWhenItsOwnFlightEnds) {
  const Vector3 from{-200, -300, 0};
  ui().ShowCoinGetEffect(200, from);
  Track();
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].coin->transform().LocalPosition(), from);
  EXPECT_EQ(flights[0].coin->Parent(), &ui().gameObject());
  // 200 coins make 40 images with 39 gaps of 0.05 s, so the last leaves 1.95 s after the first and
  // lands near 2.95 s, inside the 3.5 s played.
  PlayTracked(3.5f);

  ASSERT_EQ(flights.size(), 40u);
  EXPECT_NEAR(flights.back().born - flights.front().born, 1.95, 1e-6);
  for (std::size_t i = 1; i < flights.size(); ++i) {
    EXPECT_NEAR(flights[i].born - flights[i - 1].born, 0.05, 1e-6) << "coin " << i;
  }
  // A flight lasts 1 s of tween updates; the frame a coin leaves in may already be its first.
  EXPECT_LT(flights.front().gone, flights.back().born) << "the first coin does not wait for the effect to end";
  for (std::size_t i = 0; i < flights.size(); ++i) {
    EXPECT_NEAR(flights[i].gone - flights[i].born, 1.0, kFrame + 1e-6) << "coin " << i;
    EXPECT_LT(Vector3::Distance(flights[i].last, ui().CoinTarget()), 1.0f) << "destroyed as it arrives";
    // The gap between coins 0 and 1 is left out: coin 0 is created by the call itself and the
    // later ones while frames run, so its end may fall a frame off the rhythm.
    if (i > 1) {
      EXPECT_NEAR(flights[i].gone - flights[i - 1].gone, 0.05, 1e-6) << "coin " << i;
    }
  }
}

TEST_F(CoinEffectTest, CoinsLandOnTheCounterOnEveryScreenShape) {
  struct Case {
    int width;
    int height;
    SafeInsets insets;
  };
  for (const Case& c : {Case{1080, 1920, {}}, Case{1170, 2532, {0, 141, 0, 102}}, Case{390, 844, {0, 47, 0, 34}},
                        Case{1536, 2048, {}}, Case{1280, 720, {}}}) {
    Boot(1, c.width, c.height, c.insets);
    flights.clear();
    // Five coins make a single image, so flights[0] is the one whose landing is measured.
    ui().ShowCoinGetEffect(5, {0, 0, 0});
    Track();
    PlayTracked(1.2f);
    ASSERT_EQ(flights.size(), 1u);
    const ScreenBox counter = BoxOnScreen(*engine().Find("image_Coin"));
    // The recorded position is local to the UI object that parents the coins, so its UiRoot
    // converts it to the pixels in which the counter's box is given.
    const Vector3 landed = ui().gameObject().GetComponent<UiRoot>()->LocalToScreen(flights[0].last);
    EXPECT_TRUE(landed.x > counter.xMin && landed.x < counter.xMax && landed.y > counter.yMin &&
                landed.y < counter.yMax)
        << c.width << " x " << c.height << ": landed at " << landed.x << ", " << landed.y;
  }
}

TEST_F(CoinEffectTest, ARewardCountsUpFromZeroInOneSecondWhileCoinsFly) {
  ASSERT_EQ(Counter(), "0");
  PlayerData::GetInstance().AddCoin(200, Vector3{10, 20, 0});
  Track();
  EXPECT_EQ(flights.size(), 1u) << "the position makes coins fly";
  PlayTracked(0.5f);
  const int halfway = std::stoi(Counter());
  EXPECT_GT(halfway, 0);
  EXPECT_LT(halfway, 200);
  // Completes the one second of counting; coins are still leaving at this point, so the number
  // does not wait for them.
  PlayTracked(0.5f);
  EXPECT_EQ(Counter(), "200");
  PlayTracked(2.0f);
  EXPECT_EQ(flights.size(), 40u);
}

TEST_F(CoinEffectTest, ASecondChangeCountsOnFromTheShownValueAndEndsOnTheTotal) {
  PlayerData& data = PlayerData::GetInstance();
  data.AddCoin(100);
  RunSeconds(0.5f);
  const int shown = std::stoi(Counter());
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, 100);
  // The total becomes 70 while the counter shows something between 0 and 100. One frame later it
  // may have moved only slightly from that value, hence the tolerance of 3.
  data.AddCoin(-30);
  RunFrames(1);
  EXPECT_NEAR(std::stoi(Counter()), shown, 3) << "starts from the value shown, not from 100";
  RunSeconds(1.0f);
  EXPECT_EQ(Counter(), "70");
  EXPECT_TRUE(ui().LiveCoins().empty()) << "no position, no coins";
}

}  // namespace
}  // namespace pellora
