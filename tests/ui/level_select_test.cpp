/*
 * Tests for the level list: its numbered items, locks, finished marks, selection and pages. Most
 * tests boot at a chosen current level, open the list and compare its items with PlayerData and
 * the LevelManager. Opening the list on a level it contains also builds that level again, which
 * the tests detect through a Ref that turns false once the old Level is gone. Items are stored
 * from index 0 while level ids start at 1, so index 4 is level 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level.h"
#include "level/level_manager.h"
#include "platform/prefs/settings_store.h"
#include "tests/ui/select_panels_fixture.h"
#include "ui/level_select_opener.h"
#include "ui/level_select_panel.h"
#include "ui/level_ui_item.h"
#include "ui/view_scroll.h"

namespace pellora {
namespace {

class LevelSelectTest : public testing::SelectPanelsFixture {
 protected:
  LevelSelectPanel& OpenList() { return Open<LevelSelectPanel>("LevelSelectPanel"); }

  // Gathers every selected item instead of asking for CurItem, so an earlier item left selected by
  // mistake would show up.
  static std::vector<LevelUIItem*> Selected(const LevelSelectPanel& panel) {
    std::vector<LevelUIItem*> selected;
    for (const Ref<LevelUIItem>& item : panel.LevelUIItems()) {
      if (item->Selected()) selected.push_back(item.Get());
    }
    return selected;
  }
};

TEST_F(LevelSelectTest, FiftyNumberedItemsInGroupsOfFifteen) {
  Boot(1);
  const LevelSelectPanel& panel = OpenList();
  ASSERT_EQ(panel.LevelUIItems().size(), 50u);
  std::vector<std::size_t> groups;
  for (const auto& group : panel.levelUIItemGroupContent->Children()) groups.push_back(group->Children().size());
  // 50 items make three full groups of 15 and one of the remaining 5.
  EXPECT_EQ(groups, (std::vector<std::size_t>{15, 15, 15, 5}));
  for (int id = 1; id <= 50; ++id) {
    const LevelUIItem& item = *panel.LevelUIItems()[static_cast<std::size_t>(id - 1)];
    EXPECT_EQ(item.levelId, id);
    std::string number = std::to_string(id);
    // Numbers below ten get a leading zero: 7 is shown as 07, while 50 stays as it is.
    if (number.size() < 2) number.insert(number.begin(), '0');
    EXPECT_EQ(item.text_LevelId->text, number);
  }
}

TEST_F(LevelSelectTest, LocksWhatIsNotReachedAndSelectsTheCurrentLevel) {
  struct Case {
    int curLevel;
    int lastUnlocked;
    int selected;  // 0: none
  };
  // 51 is the current level after the last one is won. All 50 items are then unlocked, and none of
  // them is the current one.
  for (const Case& c : {Case{1, 1, 1}, Case{12, 12, 12}, Case{51, 50, 0}}) {
    SCOPED_TRACE("CurLevel " + std::to_string(c.curLevel));
    Boot(c.curLevel);
    // A Ref does not keep the level alive, so after opening it tells whether the old level was
    // replaced.
    const Ref<Level> before = levels().curLevel;
    const LevelSelectPanel& panel = OpenList();
    for (const Ref<LevelUIItem>& item : panel.LevelUIItems()) {
      SCOPED_TRACE("item " + std::to_string(item->levelId));
      const bool unlocked = item->levelId <= c.lastUnlocked;
      EXPECT_EQ(item->hasUnlocked, unlocked);
      EXPECT_EQ(item->mBtn->interactable, unlocked);
      EXPECT_EQ(item->lockedImage->ActiveSelf(), !unlocked);
      EXPECT_EQ(item->text_LevelId->gameObject().ActiveSelf(), unlocked);
    }
    const std::vector<LevelUIItem*> selected = Selected(panel);
    if (c.selected == 0) {
      EXPECT_TRUE(selected.empty());
      EXPECT_EQ(panel.CurItem(), nullptr);
      // Past the list the level being played is left alone.
      EXPECT_EQ(PlayerData::GetInstance().CurLevel(), c.curLevel);
      EXPECT_TRUE(before);
    } else {
      ASSERT_EQ(selected.size(), 1u);
      EXPECT_EQ(selected[0]->levelId, c.selected);
      EXPECT_EQ(panel.CurItem(), selected[0]);
      // Opening the list builds the current level again.
      EXPECT_FALSE(before);
      EXPECT_EQ(levels().levelId, c.selected);
    }
  }
}

TEST_F(LevelSelectTest, EveryLevelBelowTheHighestReachedIsMarkedFinished) {
  // Returns the ids in list order, so a comparison covers both which levels are marked and which
  // are not.
  const auto finished = [](const LevelSelectPanel& panel) {
    std::vector<int> ids;
    for (const Ref<LevelUIItem>& item : panel.LevelUIItems()) {
      if (item->Finished()) ids.push_back(item->levelId);
    }
    return ids;
  };
  Boot(1);
  EXPECT_TRUE(finished(OpenList()).empty());
  Boot(4);
  LevelSelectPanel& panel = OpenList();
  EXPECT_EQ(finished(panel), (std::vector<int>{1, 2, 3}));
  // Index 1 is level 2. The current level drops from 4 to 2, but the marks follow the highest
  // level reached, so 1 to 3 stay finished.
  ASSERT_TRUE(panel.LevelUIItems()[1]->mBtn->Click());
  panel.OnClickBtnReturn();
  EXPECT_EQ(finished(OpenList()), (std::vector<int>{1, 2, 3})) << "playing level 2 again takes no win back";
  Boot(51);
  EXPECT_EQ(finished(OpenList()).size(), 50u);
}

TEST_F(LevelSelectTest, ClickingAnEarlierLevelBuildsIt) {
  Boot(12);
  LevelSelectPanel& panel = OpenList();
  std::vector<int> titles;
  // Records each level change the event reports while the item is clicked.
  struct Listener {
    std::vector<int>* seen;
    void OnLevel(int level) { seen->push_back(level); }
  } listener{&titles};
  PlayerData::GetInstance().OnLevelChangedEvent.Subscribe(&listener, &Listener::OnLevel);
  const Ref<Level> before = levels().curLevel;

  EXPECT_TRUE(panel.LevelUIItems()[4]->mBtn->Click());
  RunFrames(1);
  // PlayerData outlives this test's locals, so the listener has to leave the event before it goes
  // out of scope.
  PlayerData::GetInstance().OnLevelChangedEvent.Unsubscribe(&listener, &Listener::OnLevel);

  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 5);
  // One click reports the change exactly once.
  EXPECT_EQ(titles, std::vector<int>{5});
  EXPECT_EQ(levels().levelId, 5);
  EXPECT_FALSE(before);
  const std::vector<LevelUIItem*> selected = Selected(panel);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->levelId, 5);
  // Picking an earlier level takes no progress back.
  EXPECT_TRUE(panel.LevelUIItems()[11]->hasUnlocked);
  EXPECT_EQ(PlayerData::GetInstance().HighestLevel(), 12);
  EXPECT_TRUE(PanelObject("LevelSelectPanel").ActiveSelf());

  // A locked item takes no click.
  EXPECT_FALSE(panel.LevelUIItems()[12]->mBtn->Click());
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 5);

  // What the list made at the next start unlocks by.
  EXPECT_EQ(engine().Prefs().GetInt("PLAYER_HIGHESTLEVEL", 0), 12);
  OpenList();
  EXPECT_TRUE(panel.LevelUIItems()[11]->hasUnlocked);
}

TEST_F(LevelSelectTest, TheListOpensOnTheCurrentLevelsPageAndUnlocksWhatWasReachedSince) {
  struct Case {
    int curLevel;
    int page;
  };
  // A page holds 15 levels, so the page is (level - 1) / 15 rounded down: 15 gives 0, 16 gives 1,
  // 44 gives 2 and 50 gives 3. Level 51 is past the list and opens on the last page.
  for (const Case& c : {Case{1, 0}, Case{15, 0}, Case{16, 1}, Case{44, 2}, Case{50, 3}, Case{51, 3}}) {
    SCOPED_TRACE("CurLevel " + std::to_string(c.curLevel));
    Boot(c.curLevel);
    const LevelSelectPanel& panel = OpenList();
    RunFrames(1);
    // The pager sits on the parent of the object that holds the groups.
    const ViewScroll& pager = *panel.levelUIItemGroupContent->Parent()->GetComponent<ViewScroll>();
    EXPECT_EQ(pager.curScollIndex, c.page);
  }
  Boot(3);
  LevelSelectPanel& panel = OpenList();
  panel.OnClickBtnReturn();
  PlayerData::GetInstance().SetCurLevel(4);  // level 3 won
  // The items were made when level 3 was the highest, so this opening has to refresh their locks:
  // level 4 is now open and level 5 still locked.
  const LevelSelectPanel& again = OpenList();
  EXPECT_TRUE(again.LevelUIItems()[3]->hasUnlocked);
  EXPECT_TRUE(again.LevelUIItems()[3]->mBtn->interactable);
  EXPECT_FALSE(again.LevelUIItems()[4]->hasUnlocked);
}

TEST_F(LevelSelectTest, OpeningAgainRebuildsTheLevelAndKeepsOneSelection) {
  Boot(3);
  LevelSelectPanel& panel = OpenList();
  panel.OnClickBtnReturn();
  RunFrames(1);
  EXPECT_FALSE(PanelObject("LevelSelectPanel").ActiveSelf());
  // Taken after the first opening, which has itself replaced the level; a Ref from before it would
  // be false already and prove nothing.
  const Ref<Level> before = levels().curLevel;
  OpenList();
  EXPECT_FALSE(before);
  EXPECT_EQ(Selected(panel).size(), 1u);
  EXPECT_EQ(panel.CurItem()->levelId, 3);
}

TEST_F(LevelSelectTest, ADragOnAButtonTurnsThePageAndATapPicks) {
  Boot(20);
  const LevelSelectPanel& panel = OpenList();
  ShowOnly("LevelSelectPanel");
  ViewScroll& pager = *panel.levelUIItemGroupContent->Parent()->GetComponent<ViewScroll>();
  ASSERT_EQ(pager.curScollIndex, 1) << "level 20's page";
  // Goes back to the first page, so that level 1's item is on screen to start the drag from.
  pager.ShowPage(0);
  const Vector3 item = ScreenPoint(panel.LevelUIItems()[0]->gameObject());
  // The press begins on the item's button and moves 300 pixels left. It must turn the page and not
  // count as a click, so the current level stays 20.
  Press(item, item - Vector3{300.0f, 0.0f, 0.0f});
  RunSeconds(0.5f);
  EXPECT_EQ(pager.curScollIndex, 1);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 20);

  // Index 16 is level 17, which is on the page the drag has just turned to.
  Tap(*panel.LevelUIItems()[16]);
  EXPECT_EQ(PlayerData::GetInstance().CurLevel(), 17);
  EXPECT_EQ(panel.CurItem()->levelId, 17);
}

TEST_F(LevelSelectTest, TheStartPanelsButtonOpensTheListAndReturnGoesBack) {
  Boot(4);
  ui().ShowPanel(Panel::StartPanel, true);
  RunFrames(1);
  const LevelSelectOpener* opener = PanelObject("StartPanel").GetComponentInChildren<LevelSelectOpener>();
  ASSERT_NE(opener, nullptr);
  ASSERT_EQ(opener->gameObject().Name(), "btn_LevelSelect");
  Tap(*opener);
  ASSERT_TRUE(PanelObject("LevelSelectPanel").ActiveSelf());
  const LevelSelectPanel& panel = *PanelObject("LevelSelectPanel").GetComponent<LevelSelectPanel>();
  EXPECT_EQ(panel.CurItem()->levelId, 4);
  Tap(*panel.btn_Return);
  EXPECT_FALSE(PanelObject("LevelSelectPanel").ActiveSelf());
  EXPECT_TRUE(PanelObject("StartPanel").ActiveSelf());
}

}  // namespace
}  // namespace pellora
