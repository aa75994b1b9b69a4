#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"

namespace pellora {

class GameObject;
class LevelUIItem;

// The list of every level, in groups of pages, opened from the start panel; choosing an item
// builds that level.
class LevelSelectPanel : public Component {
 public:
  static constexpr int ItemNumPerGroup = 15;
  static constexpr int GroupNum = 4;

  void OnCreated() override;
  void OnShown() override;

  void InitLevelUiItems();
  void UpdateItems();
  void SetSelect(LevelUIItem* item);
  void OnClickBtnReturn();

  LevelUIItem* CurItem() const { return curItem.Get(); }
  const std::vector<Ref<LevelUIItem>>& LevelUIItems() const { return levelUIItems; }

  // Template paths.
  std::string levelUIItemPrefab = "UI/LevelUIItem";
  std::string levelUIItemGroupPrefab = "UI/LevelUIItemGroup";
  Ref<GameObject> levelUIItemGroupContent;
  Ref<Button> btn_Return;

 private:
  Ref<LevelUIItem> curItem;
  std::vector<Ref<LevelUIItem>> levelUIItems;
};

}  // namespace pellora
