/*
 * Runs the skin panel inside a booted game scene and checks what it shows against the player's
 * coins, the skins owned and the skin in use. A scene test boots first, sets up PlayerData or
 * SkinDataManager, opens the panel, and runs frames before reading what settles over time. Skin
 * ids count from 1 while SkinItems() counts from 0, so the item for a skin sits at id - 1. The
 * scroll arithmetic is tested alone, with no boot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "feedback/effect_manager.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui_root.h"
#include "progress/player_data.h"
#include "progress/skin_data_manager.h"
#include "tests/ui/select_panels_fixture.h"
#include "ui/skin_item.h"
#include "ui/skin_panel.h"

namespace pellora {
namespace {

class SkinPanelTest : public testing::SelectPanelsFixture {
 protected:
  SkinPanel& OpenSkins() { return Open<SkinPanel>("SkinPanel"); }

  // Ids come back in the panel's own order, so comparing with an ascending list checks the order
  // of the items as well as their locks.
  static std::vector<int> LockedShown(const SkinPanel& panel) {
    std::vector<int> locked;
    for (const Ref<SkinItem>& item : panel.SkinItems()) {
      if (item->lockedImage->ActiveSelf()) locked.push_back(item->data->id);
    }
    return locked;
  }
};

TEST_F(SkinPanelTest, ShowsEverySkinInOrderWithItsLock) {
  Boot(1);
  PlayerData::GetInstance().AddCoin(SkinDataManager::UnlockPrice);
  SkinDataManager::Unlock(4);
  const SkinPanel& panel = OpenSkins();
  ASSERT_EQ(panel.SkinItems().size(), 6u);
  for (int id = 1; id <= 6; ++id) {
    const SkinItem& item = *panel.SkinItems()[static_cast<std::size_t>(id - 1)];
    EXPECT_EQ(item.data->id, id);
    EXPECT_EQ(item.image_SkinDisplay->sprite, "SkinUIImages/Skin_" + std::to_string(id));
  }
  EXPECT_EQ(LockedShown(panel), (std::vector<int>{2, 3, 5, 6}));
}

// Exactly the skin the ball wears carries the mark, wherever it was chosen; an unlock pops its
// picture up from small with sparks, and under reduced motion just lifts the lock.
TEST_F(SkinPanelTest, TheSkinInUseIsMarkedAndAnUnlockIsRevealed) {
  const auto marked = [](const SkinPanel& panel) {
    std::vector<int> ids;
    for (const Ref<SkinItem>& item : panel.SkinItems()) {
      if (item->inUseImage->ActiveSelf()) ids.push_back(item->data->id);
    }
    return ids;
  };
  // Each pass boots a new engine, so the player and the panel are fetched again inside the loop,
  // after Boot.
  for (const bool reduced : {false, true}) {
    SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
    Boot(1);
    EffectManager::SetReducedMotion(reduced);
    PlayerData& player = PlayerData::GetInstance();
    SkinPanel& panel = OpenSkins();
    RunFrames(1);
    EXPECT_EQ(marked(panel), (std::vector<int>{1}));

    player.AddCoin(SkinDataManager::UnlockPrice);
    panel.btn_UnlockRandom->Click();
    // The button picks the skin at random, so the test learns which one from the player: an unlock
    // also puts the new skin on.
    const int unlocked = player.CurSkinID();
    ASSERT_NE(unlocked, 1);
    const SkinItem& item = *panel.SkinItems()[static_cast<std::size_t>(unlocked - 1)];
    EXPECT_FALSE(item.lockedImage->ActiveSelf()) << "the lock lifts at once";
    // Read before another frame runs, while the picture is still at the size the reveal starts
    // from; a later reading would catch it already growing.
    const float scale = item.image_SkinDisplay->gameObject().transform().LocalScale().x;
    RunFrames(1);
    EXPECT_EQ(marked(panel), (std::vector<int>{unlocked}));
    if (reduced) {
      EXPECT_EQ(scale, 1.0f);
      EXPECT_EQ(engine().Find("DropSparks"), nullptr);
    } else {
      EXPECT_LT(scale, 0.5f) << "the picture starts small";
      EXPECT_NE(engine().Find("DropSparks"), nullptr);
    }
    RunSeconds(SkinItem::RevealSeconds);
    EXPECT_FLOAT_EQ(item.image_SkinDisplay->gameObject().transform().LocalScale().x, 1.0f);

    player.SetCurSkinID(1);
    RunFrames(1);
    EXPECT_EQ(marked(panel), (std::vector<int>{1})) << "chosen elsewhere";
  }
}

TEST_F(SkinPanelTest, UnlockNeedsFiveHundredCoins) {
  Boot(1);
  PlayerData& player = PlayerData::GetInstance();
  // One coin short of the price, so the single coin added further down lands exactly on the limit:
  // 499 + 1 = 500.
  player.AddCoin(499);
  SkinPanel& panel = OpenSkins();
  EXPECT_EQ(panel.btn_UnlockRandom->Look(), ButtonLook::Disabled) << "it cannot be afforded";
  panel.btn_UnlockRandom->Click();
  RunFrames(1);
  EXPECT_EQ(player.Coin(), 499);
  EXPECT_EQ(LockedShown(panel), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(player.CurSkinID(), 1);

  player.AddCoin(1);
  // No frame runs between the added coin and this check, so the button has to react to the change
  // of coins itself.
  EXPECT_EQ(panel.btn_UnlockRandom->Look(), ButtonLook::Normal) << "the coins that make it affordable enable it";
  panel.btn_UnlockRandom->Click();
  RunSeconds(0.5f);
  EXPECT_EQ(player.Coin(), 0);
  EXPECT_EQ(panel.btn_UnlockRandom->Look(), ButtonLook::Disabled) << "spent";
  const std::vector<int> locked = LockedShown(panel);
  // Five of the six skins were locked, and one purchase leaves four.
  ASSERT_EQ(locked.size(), 4u);
  const int unlocked = player.CurSkinID();
  EXPECT_NE(unlocked, 1);
  EXPECT_EQ(std::count(locked.begin(), locked.end(), unlocked), 0);
  EXPECT_TRUE(SkinDataManager::GetSkin(unlocked)->hasUnlocked);
  // The unlock must also reach the stored settings; the default of 0 makes a missing key fail
  // here.
  EXPECT_EQ(engine().Prefs().GetInt("PLAYER_SKIN_UNLOCKED_" + std::to_string(unlocked), 0), 1);
  // Scrolled to, or already whole in the list's window.
  const ScreenBox window = BoxOnScreen(panel.scrollRect->gameObject());
  const ScreenBox item = BoxOnScreen(*panel.itemsParent->Children()[static_cast<std::size_t>(unlocked - 1)]);
  // Half a unit of slack absorbs rounding in the screen boxes.
  EXPECT_GE(item.yMin, window.yMin - 0.5f);
  EXPECT_LE(item.yMax, window.yMax + 0.5f);
}

TEST_F(SkinPanelTest, WithEverySkinOwnedTheUnlockIsDisabledWhateverTheCoins) {
  Boot(1);
  PlayerData& player = PlayerData::GetInstance();
  for (int id = 2; id <= SkinDataManager::totalNum; ++id) {
    player.AddCoin(SkinDataManager::UnlockPrice);
    SkinDataManager::Unlock(id);
  }
  // One more price is added after the last unlock, so the coins alone would allow another purchase
  // and only the lack of locked skins can disable the button.
  player.AddCoin(SkinDataManager::UnlockPrice);
  EXPECT_EQ(OpenSkins().btn_UnlockRandom->Look(), ButtonLook::Disabled);
}

TEST_F(SkinPanelTest, ScrollTargetBringsTheUnlockedRowIntoView) {
  struct Case {
    int id;
    int count;
    float target;
  };
  // The targets fit rows of three, with 1 as the top of the list and 0 as the bottom. Skin 5 of 9
  // is in row (5 - 1) / 3 = 1 of rows 0 to 2, which gives 1 - 1/2 = 0.5. Three skins make a single
  // row, where there is nothing to scroll and the target stays 1.
  for (const Case& c :
       {Case{1, 6, 1.0f}, Case{3, 6, 1.0f}, Case{4, 6, 0.0f}, Case{6, 6, 0.0f}, Case{5, 9, 0.5f}, Case{2, 3, 1.0f}}) {
    EXPECT_EQ(SkinPanel::RowScrollTarget(c.id, c.count), c.target) << "skin " << c.id << " of " << c.count;
  }
}

TEST_F(SkinPanelTest, ATapPicksAnUnlockedSkinButNotALockedOne) {
  Boot(1);
  PlayerData& player = PlayerData::GetInstance();
  player.AddCoin(SkinDataManager::UnlockPrice);
  SkinDataManager::Unlock(2);
  SkinPanel& panel = OpenSkins();
  ShowOnly("SkinPanel");
  // Index 2 is skin 3, still locked. That skin 1 stays in use also shows that calling Unlock(2)
  // directly does not put skin 2 on.
  Tap(*panel.SkinItems()[2]);
  EXPECT_EQ(player.CurSkinID(), 1);
  Tap(*panel.SkinItems()[1]);
  EXPECT_EQ(player.CurSkinID(), 2);
  Tap(*panel.btn_Return);
  EXPECT_FALSE(PanelObject("SkinPanel").ActiveSelf());
}

}  // namespace
}  // namespace pellora
