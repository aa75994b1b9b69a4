/*
 * Remembers which level failed and, on a press, has the level manager load a playable one near it.
 * The level found becomes the player's current one and the panel closes.
 */
#include "ui/level_error_panel.h"

#include <string>

#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"

namespace pellora {

void LevelErrorPanel::OnCreated() {
  if (btn_PlayOn) btn_PlayOn->onClick.Subscribe(this, &LevelErrorPanel::OnClickBtnPlayOn);
}

void LevelErrorPanel::ShowFor(int level) {
  brokenLevel_ = level;
  if (text_Message) text_Message->text = "Level " + std::to_string(level) + " cannot be played.";
  gameObject().SetActive(true);
}

void LevelErrorPanel::OnClickBtnPlayOn() {
  GameManager* game = GameManager::Instance();
  LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
  // Zero means that nothing was loaded, whether the manager is absent or its search failed; the
  // panel then stays open with a new message and the current level is unchanged.
  const int found = levels != nullptr ? levels->LoadPlayableNear(brokenLevel_) : 0;
  if (found == 0) {
    if (text_Message) text_Message->text = "No level can be played.";
    return;
  }
  // Past the last template every load picks one at random, and the level number stays.
  PlayerData& player = PlayerData::GetInstance();
  if (player.CurLevel() <= PlayerData::LevelCount) player.SetCurLevel(found);
  gameObject().SetActive(false);
}

}  // namespace pellora
