/*
 * Checks how the level, highest level, coins and current skin are read from the settings store,
 * brought within their limits, announced and written back. A test seeds a new app with Start, and
 * the first player() call after it loads the progress, so what the load repairs or writes can be
 * checked only after that call. Listeners note what the store held during an announcement, which
 * turns the order of announcing and writing into plain values. Where a test deletes a key, it does
 * so after the load, so that a key found later proves a write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/settings_store.h"
#include "progress/player_data.h"
#include "tests/progress/progress_fixture.h"

namespace pellora {
namespace {

using testing::CoinListener;

class PlayerDataTest : public testing::ProgressFixture {};

TEST_F(PlayerDataTest, EmptyStoreStartsAtLevelOneWithSkinOneAndWritesBackAllButCoins) {
  Start();
  EXPECT_EQ(player().CurLevel(), 1);
  EXPECT_EQ(player().Coin(), 0);
  EXPECT_EQ(player().CurSkinID(), 1);
  EXPECT_EQ(prefs().GetInt("PLAYER_CURLEVEL", -1), 1);
  EXPECT_EQ(prefs().GetInt("PLAYER_CURSKIN", -1), 1);
  // The load does not create the coin key when the store has none. The AddCoin test depends on
  // this to see -1 during its first announcement.
  EXPECT_FALSE(prefs().HasKey("PLAYER_COIN"));
}

TEST_F(PlayerDataTest, ReadsTheStoreOnceAndKeepsItsInstance) {
  // Skin 5 needs its unlock flag here: without it the load would fall back to skin 1.
  Start({{"PLAYER_CURLEVEL", 37}, {"PLAYER_COIN", 640}, {"PLAYER_CURSKIN", 5}, {"PLAYER_SKIN_UNLOCKED_5", 1}});
  PlayerData& first = player();
  EXPECT_EQ(first.CurLevel(), 37);
  EXPECT_EQ(first.Coin(), 640);
  EXPECT_EQ(first.CurSkinID(), 5);

  prefs().SetInt("PLAYER_COIN", 1);
  EXPECT_EQ(&player(), &first);
  EXPECT_EQ(player().Coin(), 640) << "a second GetInstance reads nothing";
}

TEST_F(PlayerDataTest, EachAppReadsItsOwnStore) {
  Start({{"PLAYER_COIN", 10}});
  EXPECT_EQ(player().Coin(), 10);
  // The second Start replaces the app, so GetInstance has to load again. Data kept from the first
  // app would still show 10.
  Start({{"PLAYER_COIN", 20}});
  EXPECT_EQ(player().Coin(), 20);
}

TEST_F(PlayerDataTest, AddCoinAnnouncesTheAmountAndPositionBeforeTheStoreIsWritten) {
  Start();
  CoinListener listener(prefs());
  player().OnCoinChangedEvent.Subscribe(&listener, &CoinListener::OnCoin);

  player().AddCoin(20, Vector3{0, 0, 0});
  player().AddCoin(200, std::nullopt);
  EXPECT_EQ(player().Coin(), 220);
  EXPECT_EQ(prefs().GetInt("PLAYER_COIN", -1), 220);
  ASSERT_EQ(listener.calls.size(), 2u);
  EXPECT_EQ(listener.calls[0].amount, 20);
  ASSERT_TRUE(listener.calls[0].effectPos.has_value()) << "(0, 0, 0) is a position, not none";
  EXPECT_EQ(*listener.calls[0].effectPos, (Vector3{0, 0, 0}));
  EXPECT_EQ(listener.calls[0].storedThen, -1) << "the store is written after the announcement";
  EXPECT_EQ(listener.calls[1].amount, 200);
  EXPECT_FALSE(listener.calls[1].effectPos.has_value());
  // The second announcement sees the 20 stored by the first call, not the new total of 220.
  EXPECT_EQ(listener.calls[1].storedThen, 20);
}

TEST_F(PlayerDataTest, TrySubMoneyNeedsTheWholeSum) {
  struct Case {
    int coins;
    bool paid;
    int left;
  };
  // One coin short, the exact price and more than the price: 499 is refused, 500 leaves 0 and 800
  // leaves 300.
  for (const Case& c : {Case{499, false, 499}, Case{500, true, 0}, Case{800, true, 300}}) {
    SCOPED_TRACE(c.coins);
    Start({{"PLAYER_COIN", c.coins}});
    CoinListener listener(prefs());
    player().OnCoinChangedEvent.Subscribe(&listener, &CoinListener::OnCoin);
    // The balance is already in memory, since player() was called for the subscription. Deleting
    // the key before that call would make the load start from 0 coins.
    prefs().DeleteKey("PLAYER_COIN");

    EXPECT_EQ(player().TrySubMoney(500), c.paid);
    EXPECT_EQ(player().Coin(), c.left);
    if (c.paid) {
      ASSERT_EQ(listener.calls.size(), 1u);
      EXPECT_EQ(listener.calls[0].amount, -500);
      EXPECT_FALSE(listener.calls[0].effectPos.has_value());
      EXPECT_EQ(prefs().GetInt("PLAYER_COIN", -1), c.left);
    } else {
      EXPECT_TRUE(listener.calls.empty());
      EXPECT_FALSE(prefs().HasKey("PLAYER_COIN")) << "nothing written";
    }
  }
}

TEST_F(PlayerDataTest, CoinsMayGoBelowZeroButDoNotWrapRound) {
  Start({{"PLAYER_COIN", 500}});
  // AddCoin does not ask whether the coins suffice, as TrySubMoney does: 500 - 600 gives -100,
  // which is also stored. Only a load raises a negative balance to 0.
  player().AddCoin(-600);
  EXPECT_EQ(player().Coin(), -100);
  EXPECT_EQ(prefs().GetInt("PLAYER_COIN", 0), -100);

  Start({{"PLAYER_COIN", 2147483000}});
  // The sum would be 2147484000, which is 353 more than an int holds, so the balance stops at
  // 2147483647.
  player().AddCoin(1000);
  EXPECT_EQ(player().Coin(), 2147483647);
}

// Pairs each announced level with the level stored at that moment, where -1 means the key was
// absent.
struct LevelListener {
  explicit LevelListener(SettingsStore& store) : prefs(store) {}
  void OnLevel(int level) { calls.push_back({level, prefs.GetInt("PLAYER_CURLEVEL", -1)}); }
  SettingsStore& prefs;
  std::vector<std::pair<int, int>> calls;
};

TEST_F(PlayerDataTest, AssigningTheLevelAnnouncesItThenWritesEvenWhenUnchanged) {
  Start({{"PLAYER_CURLEVEL", 4}});
  LevelListener listener(prefs());
  player().OnLevelChangedEvent.Subscribe(&listener, &LevelListener::OnLevel);
  player().SetCurLevel(5);
  // With the key gone, assigning 5 again shows that an unchanged level is still announced and
  // written. The listener's pairs become {5, 4}, then {5, -1}.
  prefs().DeleteKey("PLAYER_CURLEVEL");
  player().SetCurLevel(5);

  EXPECT_EQ(listener.calls, (std::vector<std::pair<int, int>>{{5, 4}, {5, -1}}));
  EXPECT_EQ(prefs().GetInt("PLAYER_CURLEVEL", -1), 5);
}

TEST_F(PlayerDataTest, AStoredSkinThatDoesNotExistFallsBackToSkinOne) {
  // 0 and 7 lie just outside the ids 1 to 6.
  for (int bad : {0, 7, -3}) {
    SCOPED_TRACE(bad);
    Start({{"PLAYER_CURSKIN", bad}});
    EXPECT_EQ(player().CurSkinID(), 1);
    EXPECT_EQ(prefs().GetInt("PLAYER_CURSKIN", -1), 1) << "the store is repaired";
    const auto& lines = engine().GetLog().Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Skin " + std::to_string(bad) + " does not exist: using skin 1"),
              1);
  }
}

TEST_F(PlayerDataTest, StoredValuesOutOfRangeAreBroughtWithinLoggedOnceAndWrittenBack) {
  // A store to load, the key to look at afterwards, the value expected there and the log line. An
  // empty log line means that the log is not checked for that row.
  struct Case {
    std::vector<std::pair<std::string, int>> stored;
    const char* key;
    int expected;
    std::string logged;
  };
  // The limits are 1 to MaxLevel for the level, at least 0 for coins, an unlocked skin, and a
  // highest level no lower than the current one. In the last row the highest level is absent, so
  // it is filled in from level 12.
  for (const Case& c : std::vector<Case>{
           {{{"PLAYER_CURLEVEL", 0}}, "PLAYER_CURLEVEL", 1, "Stored PLAYER_CURLEVEL 0 is out of range: using 1"},
           {{{"PLAYER_CURLEVEL", -3}}, "PLAYER_CURLEVEL", 1, "Stored PLAYER_CURLEVEL -3 is out of range: using 1"},
           {{{"PLAYER_CURLEVEL", 2147483647}},
            "PLAYER_CURLEVEL",
            PlayerData::MaxLevel,
            "Stored PLAYER_CURLEVEL 2147483647 is out of range: using 1000000"},
           {{{"PLAYER_COIN", -50}}, "PLAYER_COIN", 0, "Stored PLAYER_COIN -50 is out of range: using 0"},
           {{{"PLAYER_CURSKIN", 4}}, "PLAYER_CURSKIN", 1, "Stored PLAYER_CURSKIN 4 is not unlocked: using skin 1"},
           {{{"PLAYER_CURLEVEL", 12}, {"PLAYER_HIGHESTLEVEL", 3}},
            "PLAYER_HIGHESTLEVEL",
            12,
            "Stored PLAYER_HIGHESTLEVEL 3 is out of range: using 12"},
           {{{"PLAYER_CURLEVEL", 12}}, "PLAYER_HIGHESTLEVEL", 12, ""},
       }) {
    SCOPED_TRACE(c.logged.empty() ? c.key : c.logged);
    Start(c.stored);
    // Called only for its effect: it loads the progress and repairs the store.
    player();
    EXPECT_EQ(prefs().GetInt(c.key, -1), c.expected) << "written back";
    const auto& lines = engine().GetLog().Lines();
    if (!c.logged.empty()) {
      EXPECT_EQ(std::count(lines.begin(), lines.end(), c.logged), 1);
    }
  }
  Start({{"PLAYER_COIN", 640}, {"PLAYER_CURSKIN", 4}, {"PLAYER_SKIN_UNLOCKED_4", 1}});
  EXPECT_EQ(player().CurSkinID(), 4) << "an unlocked skin stays";
  EXPECT_EQ(player().Coin(), 640);
}

TEST_F(PlayerDataTest, TheHighestLevelOnlyRisesAndTheTopLevelDoesNotOverflow) {
  Start({{"PLAYER_CURLEVEL", 12}});
  EXPECT_EQ(player().HighestLevel(), 12) << "an older save starts from its current level";
  // Going back to level 5 must leave the highest level at 12; level 13 then raises it.
  player().SetCurLevel(5);
  EXPECT_EQ(player().HighestLevel(), 12);
  EXPECT_EQ(prefs().GetInt("PLAYER_HIGHESTLEVEL", -1), 12);
  player().SetCurLevel(13);
  EXPECT_EQ(prefs().GetInt("PLAYER_HIGHESTLEVEL", -1), 13);

  Start({{"PLAYER_CURLEVEL", PlayerData::MaxLevel}});
  // Asks for 1000001, which is held at MaxLevel both in memory and in the store.
  player().SetCurLevel(player().CurLevel() + 1);
  EXPECT_EQ(player().CurLevel(), PlayerData::MaxLevel);
  EXPECT_EQ(prefs().GetInt("PLAYER_CURLEVEL", -1), PlayerData::MaxLevel);
}

}  // namespace
}  // namespace pellora
