#include "ui/ui_state.h"

#include <algorithm>
#include <optional>
#include <string>

#include "platform/core/direction.h"
#include "platform/core/json.h"
#include "platform/host/automation_json.h"
#include "platform/scene/game_object.h"
#include "ui/level_select_opener.h"
#include "ui/level_select_panel.h"
#include "ui/level_ui_item.h"
#include "ui/game_ui.h"
#include "ui/ui_manager.h"
#include "ui/view_scroll.h"

namespace pellora {
void WriteUiState(Json& state) {
  state["shownPanels"] = Json::array();
  state["gesture"] = {{"shown", false}, {"hintDir", nullptr}};
  state["coinImages"] = Json::array();
  state["levelList"] = nullptr;

  const UIManager* ui = GameUi();
  if (ui == nullptr) return;
  for (std::string_view name : ui->ShownPanelNames()) state["shownPanels"].push_back(std::string(name));
  const GameObject* shownList = ui->ShownChild(LevelSelectOpener::PanelName);
  if (const LevelSelectPanel* list = shownList != nullptr ? shownList->GetComponent<LevelSelectPanel>() : nullptr) {
    const ViewScroll* pager = shownList->GetComponentInChildren<ViewScroll>();
    const auto& items = list->LevelUIItems();
    state["levelList"] = {
        {"page", pager != nullptr ? Json(pager->curScollIndex) : Json(nullptr)},
        {"unlockedItems", std::count_if(items.begin(), items.end(), [](const auto& i) { return i && i->hasUnlocked; })},
        {"selected", list->CurItem() != nullptr ? Json(list->CurItem()->levelId) : Json(nullptr)}};
  }
  const std::optional<Direction> dir = ui->GestureDirection();
  state["gesture"] = {{"shown", ui->GestureShown()}, {"hintDir", dir ? Json(NameOf(*dir)) : Json(nullptr)}};
  for (const GameObject* coin : ui->LiveCoins()) {
    state["coinImages"].push_back({{"position", JsonVector(coin->transform().LocalPosition())}});
  }
}

}  // namespace pellora
