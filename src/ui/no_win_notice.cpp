#include "ui/no_win_notice.h"

#include <string>
#include <utility>

#include "feedback/effect_manager.h"
#include "level/board_reading.h"
#include "level/game_manager.h"
#include "platform/core/log.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/tween/tween_manager.h"

namespace pellora {
namespace {

LevelManager* Levels() {
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->levelManager.get() : nullptr;
}

}  // namespace

bool NoWinNotice::Enabled() {
  const SettingsStore& prefs = Engine::Current().Prefs();
  return !prefs.HasKey(PLAYER_NO_WIN_NOTICE) || prefs.GetInt(PLAYER_NO_WIN_NOTICE) != 0;
}

void NoWinNotice::SetEnabled(bool enabled) { Engine::Current().Prefs().SetInt(PLAYER_NO_WIN_NOTICE, enabled ? 1 : 0); }

void NoWinNotice::OnStart() {
  if (btn_Undo) btn_Undo->onClick.Subscribe(this, &NoWinNotice::OnClickBtnUndo);
  if (btn_Restart) btn_Restart->onClick.Subscribe(this, &NoWinNotice::OnClickBtnRestart);
  Hide();
  LevelManager* levels = Levels();
  if (levels == nullptr) return;
  levelLoaded_ = levels->OnLevelLoaded.Listen(this, &NoWinNotice::LevelLoaded);
  // The first level may have loaded before this woke.
  if (levels->curLevel) LevelLoaded();
}

void NoWinNotice::OnFrame() {
  // A board judged while the search ran is judged again once it is done.
  if (reach_ && !reach_->Done() && reach_->Search(WinReach::SliceBoards)) judgedAfter_.reset();
  // Turned off or on at the start panel, the board in play is judged again.
  if (const bool enabled = Enabled(); enabled != enabled_) {
    enabled_ = enabled;
    judgedAfter_.reset();
  }
  const LevelManager* levels = Levels();
  if (levels == nullptr) return;
  // The next move puts it away until its board is judged; a decided end has its own card.
  const GameManager* game = GameManager::Instance();
  if (Showing() &&
      (judgedAfter_ != levels->Session().UndoCount() || game == nullptr || game->DecidedEnd() != nullptr)) {
    Hide();
  }
  // Only a move or a load changes the board: once at rest, it is judged once.
  if (judgedAfter_ == levels->Session().UndoCount() || !Settled(*levels)) return;
  judgedAfter_ = levels->Session().UndoCount();
  BoardSettled(levels->Session().Capture());
}

void NoWinNotice::LevelLoaded() {
  Hide();
  judgedAfter_.reset();
  LevelManager* levels = Levels();
  if (levels == nullptr || levels->levelId == reachFor_) return;
  reachFor_ = levels->levelId;
  std::string error;
  BoardReading board = ReadBoard(*levels);
  reach_ = WinReach::Start(std::move(board.level), board.playerBall, error);
  if (!reach_) engine().GetLog().Write("Level " + std::to_string(reachFor_) + ": no lost-board notice: " + error);
}

void NoWinNotice::BoardSettled(const BoardState& board) {
  if (Enabled() && reach_ && reach_->IsDoomed(board)) {
    Show();
  } else {
    Hide();
  }
}

bool NoWinNotice::Settled(const LevelManager& levels) {
  const GameManager* game = GameManager::Instance();
  if (game == nullptr || game->DecidedEnd() != nullptr || !levels.curLevel) return false;
  return levels.Session().AtRest();
}

void NoWinNotice::Show() {
  if (!notice || notice->ActiveSelf()) return;
  notice->SetActive(true);
  UiGroup* group = notice->GetComponent<UiGroup>();
  if (group == nullptr) return;
  fade_.Kill();
  if (EffectManager::ReducedMotion()) {
    group->alpha = 1.0f;
    return;
  }
  group->alpha = 0.0f;
  fade_ = engine().Tweens().To<float>(
      group, [group] { return group->alpha; }, [group](float value) { group->alpha = value; }, 1.0f, FadeSeconds);
}

void NoWinNotice::Hide() {
  fade_.Kill();
  if (notice) notice->SetActive(false);
}

void NoWinNotice::OnClickBtnUndo() {
  if (LevelManager* levels = Levels()) levels->Undo();
}

void NoWinNotice::OnClickBtnRestart() {
  if (LevelManager* levels = Levels()) levels->GenerateLevel(false);
}

}  // namespace pellora
