#include "ui/level_select_panel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/core/log.h"
#include "platform/resources/resources.h"
#include "platform/resources/template.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "ui/grid_layout.h"
#include "ui/level_ui_item.h"
#include "ui/view_scroll.h"

namespace pellora {
namespace {

void Rearrange(GameObject& object) {
  if (GridLayout* grid = object.GetComponent<GridLayout>()) grid->Arrange();
}

}  // namespace

void LevelSelectPanel::OnCreated() {
  if (btn_Return) btn_Return->onClick.Subscribe(this, &LevelSelectPanel::OnClickBtnReturn);
  InitLevelUiItems();
}

void LevelSelectPanel::InitLevelUiItems() {
  levelUIItems.clear();
  if (!levelUIItemGroupContent) return;
  std::shared_ptr<const Template> groupTemplate;
  std::shared_ptr<const Template> itemTemplate;
  try {
    // Both templates are loaded before anything is added, so a failure leaves no half-built list.
    groupTemplate = engine().GetResources().LoadTemplate(levelUIItemGroupPrefab);
    itemTemplate = engine().GetResources().LoadTemplate(levelUIItemPrefab);
  } catch (const ResourceError& error) {
    engine().GetLog().Write(std::string("Cannot build the level list: ") + error.what());
    return;
  }
  const int highest = PlayerData::GetInstance().HighestLevel();
  int levelsLeft = PlayerData::LevelCount;
  int id = 1;
  for (int group = 0; group < GroupNum; ++group) {
    GameObject& holder = levelUIItemGroupContent->AddChild(groupTemplate->Build());
    // With 50 levels the four groups would get 15, 15, 15 and 5; a group with none left still gets
    // its holder, without items.
    const int count = std::min(levelsLeft, ItemNumPerGroup);
    for (int i = 0; i < count; ++i, ++id) {
      GameObject& made = holder.AddChild(itemTemplate->Build());
      LevelUIItem* item = made.GetComponent<LevelUIItem>();
      if (item == nullptr) continue;
      levelUIItems.emplace_back(item);
      item->Init(id, id <= highest, this, &LevelSelectPanel::SetSelect);
    }
    levelsLeft -= count;
    // Arranging works on the children present, so each holder is done after its items are added,
    // and the content after all its holders.
    Rearrange(holder);
  }
  Rearrange(*levelUIItemGroupContent);
}

void LevelSelectPanel::OnShown() {
  // Opening the list loads the level it selects: a win still in its wait is paid first, so
  // the list opens on the level it unlocked.
  if (GameManager* game = GameManager::Instance()) game->SettleWin();
  UpdateItems();
  const int curLevel = PlayerData::GetInstance().CurLevel();
  if (ViewScroll* pager = gameObject().GetComponentInChildren<ViewScroll>()) {
    pager->ShowPage((std::min(curLevel, static_cast<int>(levelUIItems.size())) - 1) / ItemNumPerGroup);
  }
  // Past the last template there is no item for the level being played: nothing is selected
  // and the board is left as it is.
  if (curLevel < 1 || curLevel > static_cast<int>(levelUIItems.size())) {
    if (curItem) curItem->SetSelected(false);
    curItem = nullptr;
    return;
  }
  SetSelect(levelUIItems[static_cast<std::size_t>(curLevel - 1)].Get());
}

// Levels reached since the list was made unlock too. Every level below the highest reached
// has been won (or skipped, which counts as won).
void LevelSelectPanel::UpdateItems() {
  const int highest = PlayerData::GetInstance().HighestLevel();
  for (const Ref<LevelUIItem>& item : levelUIItems) {
    if (!item) continue;
    // If the highest level is 5, levels 1 to 4 are finished, 5 is unlocked but not finished, and 6
    // onwards are locked.
    item->hasUnlocked = item->levelId <= highest;
    item->UpdateLockedState();
    item->SetFinished(item->levelId < highest);
  }
}

void LevelSelectPanel::SetSelect(LevelUIItem* item) {
  if (item == nullptr) return;
  // The old item is cleared before the new one is marked, so choosing the same item again leaves
  // it selected.
  if (curItem) curItem->SetSelected(false);
  curItem = item;
  item->SetSelected(true);
  // Stored before the level manager is called, because NextLevel is passed no level number.
  PlayerData::GetInstance().SetCurLevel(item->levelId);
  GameManager* game = GameManager::Instance();
  if (game != nullptr && game->levelManager) game->levelManager->NextLevel();
}

void LevelSelectPanel::OnClickBtnReturn() { gameObject().SetActive(false); }

}  // namespace pellora
