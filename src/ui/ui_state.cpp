#include "ui/ui_state.h"

#include <optional>
#include <string>

#include "board/direction.h"

#include "level/game_manager.h"
#include "platform/scene/game_object.h"
#include "ui/ui_manager.h"

namespace pellora {
void WriteUiState(Json& state) {
  state["shownPanels"] = Json::array();
  state["gesture"] = {{"shown", false}, {"hintDir", nullptr}};
  state["coinImages"] = Json::array();

  const GameManager* game = GameManager::Instance();
  const UIManager* ui = game != nullptr ? game->uiManager.Get() : nullptr;
  if (ui == nullptr) return;
  for (Panel panel : AllPanels) {
    if (ui->PanelShown(panel)) state["shownPanels"].push_back(std::string(PanelName(panel)));
  }
  const std::optional<Direction> dir = ui->GestureDirection();
  state["gesture"] = {{"shown", ui->GestureShown()}, {"hintDir", dir ? Json(DirectionName(*dir)) : Json(nullptr)}};
  for (const GameObject* coin : ui->LiveCoins()) {
    state["coinImages"].push_back({{"position", JsonVector(coin->transform().LocalPosition())}});
  }
}

}  // namespace pellora
