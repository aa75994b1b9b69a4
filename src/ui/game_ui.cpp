/*
 * Finds the UI manager through the game manager; another component type there gives null.
 */
#include "ui/game_ui.h"

#include "level/game_manager.h"
#include "ui/ui_manager.h"

namespace pellora {

UIManager* GameUi() {
  const GameManager* game = GameManager::Instance();
  return game != nullptr ? dynamic_cast<UIManager*>(game->uiManager.Get()) : nullptr;
}

}  // namespace pellora
