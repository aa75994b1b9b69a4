#include "level/first_run_lesson.h"

#include "board/ball.h"
#include "board/const.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

std::string FirstRunLesson::LearntKey(int levelId) { return Const::PLAYER_LESSON_LEARNT + std::to_string(levelId); }

void FirstRunLesson::OnStart() { beforeDraw_ = engine().BeforeDraw().Listen(this, &FirstRunLesson::BeforeDraw); }

// Run once everything that may open a panel or load a level has, so the hand is never drawn
// over a panel for even a frame.
void FirstRunLesson::BeforeDraw() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || !game->uiManager || !game->levelManager) return;
  UIManager& ui = *game->uiManager;
  const LevelManager& levels = *game->levelManager;
  Level* level = levels.curLevel.Get();
  if (level != shownFor_.Get()) {
    // A load keeps a hand that is showing; a load in hint mode has just shown its own.
    if (showing_ && (level == nullptr || !level->isHint)) ui.HideHintGesture();
    shownFor_ = level;
    showing_ = false;
  }
  if (level == nullptr || !level->lesson || level->isHint || level->hintDir.empty() || !level->player) return;
  SettingsStore& prefs = engine().Prefs();
  const std::string key = LearntKey(levels.levelId);
  if (prefs.GetInt(key) != 0) return;

  // The swipe that set the ball rolling has put the hand away already.
  const Player* player = level->player->gameObject().GetComponent<Player>();
  if (player != nullptr && player->mBall != nullptr && player->mBall->State() != BallState::Idle) {
    prefs.SetInt(key, 1);
    showing_ = false;
    return;
  }

  const bool boardBare = ui.KeysReachTheBoard();
  if (boardBare && !showing_) {
    ui.ShowHintGesture(level->hintDir.front(), level->player->Position());
    showing_ = true;
  } else if (!boardBare && showing_) {
    ui.HideHintGesture();
    showing_ = false;
  }
}

}  // namespace pellora
