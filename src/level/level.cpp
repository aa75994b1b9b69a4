/*
 * Prepares a level's hint state and finds its player, then gives the stored hint directions to the
 * UI's hand one at a time.
 */
#include "level/level.h"

#include "level/game_manager.h"
#include "level/player.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

void Level::Init(bool hint) {
  hintDirIndex = 0;
  isHint = hint;
  Player* found = engine().FindObjectOfType<Player>();
  player = found ? &found->transform() : nullptr;
}

}  // namespace pellora

namespace pellora {

void Level::ShowHint() {
  if (!isHint || hintDirIndex < 0 || hintDirIndex >= static_cast<int>(hintDir.size())) return;
  GameManager* game = GameManager::Instance();
  if (game != nullptr && game->uiManager && player) {
    game->uiManager->ShowHintGesture(hintDir[static_cast<std::size_t>(hintDirIndex)], player->Position());
  }
  // The index moves on even when there was no UI or player to show the hand with.
  ++hintDirIndex;
}

}  // namespace pellora
