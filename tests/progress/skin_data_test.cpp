/*
 * Checks the list of six skins and the ways to unlock one for 500 coins, by id or at random.
 * Unlock works in a fixed order: the coins are taken, the event goes out, then the flag is stored.
 * Listeners read the balance and the store during the event to prove it. The event belongs to the
 * class, not to the app that Start replaces, so a listener has to unsubscribe before it goes away.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/random.h"
#include "platform/prefs/settings_store.h"
#include "progress/skin_data_manager.h"
#include "tests/progress/progress_fixture.h"

namespace pellora {
namespace {

std::vector<int> Ids(const std::vector<std::shared_ptr<SkinData>>& skins) {
  std::vector<int> ids;
  for (const auto& skin : skins) ids.push_back(skin->id);
  return ids;
}

struct UnlockListener {
  UnlockListener() { SkinDataManager::OnSkinUnlockEvent.Subscribe(this, &UnlockListener::OnUnlock); }
  ~UnlockListener() { SkinDataManager::OnSkinUnlockEvent.Unsubscribe(this, &UnlockListener::OnUnlock); }
  // A copy would not have subscribed itself, yet its destructor would unsubscribe.
  UnlockListener(const UnlockListener&) = delete;
  UnlockListener& operator=(const UnlockListener&) = delete;
  void OnUnlock(int id) {
    ids.push_back(id);
    // Read during the event, so it shows whether the price was already paid by then.
    coinsThen = PlayerData::GetInstance().Coin();
  }
  std::vector<int> ids;
  int coinsThen = 0;
};

class SkinDataTest : public testing::ProgressFixture {};

TEST_F(SkinDataTest, EmptyStoreHasOnlySkinOneAndTheModelsByPosition) {
  // A stored 0 for skin 1 cannot lock it.
  Start({{"PLAYER_SKIN_UNLOCKED_1", 0}, {"PLAYER_SKIN_UNLOCKED_4", 3}});
  const auto list = SkinDataManager::GetDataList();
  EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Skin 4 is missing from the locked ones because its stored 3 counts as unlocked, like any value
  // here other than 0.
  EXPECT_EQ(Ids(SkinDataManager::GetLockedSkins()), (std::vector<int>{2, 3, 5, 6}));
  EXPECT_TRUE(list[0]->hasUnlocked);
  for (const auto& skin : list) {
    EXPECT_EQ(skin->skinType, skin->id <= 2 ? SkinData::ModelType::Common : SkinData::ModelType::UV1) << skin->id;
  }
  EXPECT_EQ(SkinDataManager::GetSkin(7), nullptr);
  EXPECT_EQ(SkinDataManager::GetSkin(0), nullptr);
}

TEST_F(SkinDataTest, ListsAreNewButShareTheirEntries) {
  Start({{"PLAYER_COIN", 500}});
  const auto earlier = SkinDataManager::GetDataList();
  // 500 coins are exactly the price. Skin 3 sits at index 2 of the list.
  SkinDataManager::Unlock(3);
  const auto later = SkinDataManager::GetDataList();
  EXPECT_NE(&earlier, &later);
  EXPECT_TRUE(earlier[2]->hasUnlocked) << "the earlier list sees the unlock";
  EXPECT_EQ(earlier[2], later[2]);
  EXPECT_EQ(SkinDataManager::GetSkin(3), earlier[2]);
}

TEST_F(SkinDataTest, UnlockPaysThenAnnouncesThenStores) {
  Start({{"PLAYER_COIN", 1200}});
  UnlockListener listener;
  // Looks at the unlock flag during the event, where -1 means that the key does not exist yet. It
  // is subscribed by hand and taken off again before the checks.
  struct StoreProbe {
    explicit StoreProbe(SettingsStore& store) : prefs(store) {}
    void OnUnlock(int id) { storedThen = prefs.GetInt("PLAYER_SKIN_UNLOCKED_" + std::to_string(id), -1); }
    SettingsStore& prefs;
    int storedThen = 0;
  } probe(prefs());
  SkinDataManager::OnSkinUnlockEvent.Subscribe(&probe, &StoreProbe::OnUnlock);
  SkinDataManager::Unlock(5);
  SkinDataManager::OnSkinUnlockEvent.Unsubscribe(&probe, &StoreProbe::OnUnlock);

  EXPECT_EQ(listener.ids, std::vector<int>{5});
  EXPECT_EQ(listener.coinsThen, 700) << "coins are paid first";
  EXPECT_EQ(probe.storedThen, -1) << "the flag is stored after the announcement";
  EXPECT_EQ(prefs().GetInt("PLAYER_SKIN_UNLOCKED_5", 0), 1);
  EXPECT_EQ(prefs().GetInt("PLAYER_COIN", 0), 700);
  EXPECT_EQ(player().CurSkinID(), 1) << "unlocking does not select";
}

TEST_F(SkinDataTest, UnlockRandomDoesNothingWithoutCoinsOrLockedSkins) {
  struct Case {
    int coins;
    bool allUnlocked;
  };
  // 499 is one coin short while five skins are locked; 5000 is plenty, but no skin is left to
  // draw.
  for (const Case& c : {Case{499, false}, Case{5000, true}}) {
    std::vector<std::pair<std::string, int>> stored = {{"PLAYER_COIN", c.coins}};
    if (c.allUnlocked) {
      for (int id = 2; id <= 6; ++id) stored.emplace_back("PLAYER_SKIN_UNLOCKED_" + std::to_string(id), 1);
    }
    Start(stored);
    UnlockListener listener;
    SkinDataManager::UnlockRandom();
    EXPECT_EQ(player().Coin(), c.coins);
    EXPECT_TRUE(listener.ids.empty());
    EXPECT_EQ(SkinDataManager::GetLockedSkins().size(), c.allUnlocked ? 0u : 5u);
  }
}

TEST_F(SkinDataTest, UnlockOfNoSkinTakesNoCoins) {
  Start({{"PLAYER_COIN", 900}});
  UnlockListener listener;
  // 900 coins would cover the price, so the untouched balance comes from the unknown id and not
  // from a lack of coins.
  SkinDataManager::Unlock(9);
  EXPECT_EQ(player().Coin(), 900);
  EXPECT_TRUE(listener.ids.empty());
  EXPECT_FALSE(prefs().HasKey("PLAYER_SKIN_UNLOCKED_9"));
}

TEST_F(SkinDataTest, UnlockRandomReachesEveryLockedSkinEvenly) {
  // With five locked skins, each count has a mean of 200 and a standard deviation of sqrt(1000 *
  // 0.2 * 0.8), about 12.6. Five of those are about 63, within the 65 allowed below.
  constexpr int Seeds = 1000;
  std::map<int, int> drawn;
  for (int seed = 0; seed < Seeds; ++seed) {
    Start({{"PLAYER_COIN", 1200}});
    // Seeded after Start, since every Start makes a new app with its own random source.
    engine().GetRandom().Seed(static_cast<std::uint64_t>(seed));
    UnlockListener listener;
    SkinDataManager::UnlockRandom();
    ASSERT_EQ(listener.ids.size(), 1u);
    const int id = listener.ids[0];
    ++drawn[id];
    EXPECT_EQ(player().Coin(), 700);
    EXPECT_EQ(prefs().GetInt("PLAYER_SKIN_UNLOCKED_" + std::to_string(id), 0), 1);
    EXPECT_EQ(Ids(SkinDataManager::GetLockedSkins()).size(), 4u);
    EXPECT_EQ(player().CurSkinID(), 1);
  }
  ASSERT_EQ(drawn.size(), 5u);
  for (const auto& [id, count] : drawn) {
    EXPECT_GE(id, 2);
    // 200 expected of each; five standard deviations either side.
    EXPECT_NEAR(count, Seeds / 5, 65) << "skin " << id;
  }
}

}  // namespace
}  // namespace pellora
