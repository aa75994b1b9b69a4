#include "level/first_run_lesson.h"

#include "board/ball.h"
#include "level/game_manager.h"
#include "level/level.h"
#include "level/player.h"
#include "platform/prefs/settings_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

Player* PlayerOf(const Level& level) {
  return level.player ? level.player->gameObject().GetComponent<Player>() : nullptr;
}

}  // namespace

std::string FirstRunLesson::LearntKey(int levelId) { return LearntKeyPrefix + std::to_string(levelId); }

void FirstRunLesson::OnStart() { beforeDraw_ = engine().BeforeDraw().Listen(this, &FirstRunLesson::BeforeDraw); }

// Run once everything that may open a panel or load a level has, so the hand is never drawn
// over a panel for even a frame.
void FirstRunLesson::BeforeDraw() {
  GameManager* game = GameManager::Instance();
  if (game == nullptr || !game->uiManager || !game->levelManager || demoRunning_) return;
  LevelScreen& ui = *game->uiManager;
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
  const Player* player = PlayerOf(*level);
  if (player != nullptr && player->mBall != nullptr && player->mBall->State() != BallState::Idle) {
    prefs.SetInt(key, 1);
    showing_ = false;
    return;
  }

  const bool boardBare = ui.KeysReachTheBoard();
  if (boardBare && !level->lossDemo.empty() && !demoShown_.contains(levels.levelId)) {
    demoShown_.insert(levels.levelId);
    demoRunning_ = true;
    showing_ = false;
    StartRoutine(PlayLossDemo(level));
    return;
  }
  if (boardBare && !showing_) {
    ui.ShowHintGesture(level->hintDir.front(), level->player->Position());
    showing_ = true;
  } else if (!boardBare && showing_) {
    ui.HideHintGesture();
    showing_ = false;
  }
}

// Each tempting swipe is shown by the hand and then played; a swipe of the player's own, a
// load or a panel over the board ends the show, and the lesson goes on as without it.
Routine FirstRunLesson::PlayLossDemo(Ref<Level> level) {
  GameManager* game = GameManager::Instance();
  LevelScreen& ui = *game->uiManager;
  LevelManager& levels = *game->levelManager;
  const auto stillOn = [&] { return level && levels.curLevel == level.Get() && ui.KeysReachTheBoard(); };
  bool played = false;
  // Every swipe the board takes while the show runs is one of its own, or the player has moved.
  swipesTaken_ = 0;
  taken_ = levels.Session().OnTaken.Listen(this, &FirstRunLesson::SwipeTaken);
  std::size_t swipesOfTheShow = 0;
  for (const Direction swipe : level->lossDemo) {
    ui.ShowHintGesture(swipe, level->player->Position());
    co_await Wait(DemoLeadSeconds);
    ui.HideHintGesture();
    if (!stillOn() || swipesTaken_ != swipesOfTheShow || levels.Session().Play(swipe) == PlayOutcome::Refused) {
      break;
    }
    ++swipesOfTheShow;
    played = true;
    co_await NextFrame();
    while (level && levels.curLevel == level.Get() && game->DecidedEnd() == nullptr && !levels.Session().AtRest()) {
      co_await NextFrame();
    }
    if (game->DecidedEnd() != nullptr) break;
  }
  if (played && level && levels.curLevel == level.Get() && game->DecidedEnd() != nullptr &&
      game->DecidedEnd()->outcome == LevelOutcome::Lost) {
    co_await Wait(LossShownSeconds);
    if (level && levels.curLevel == level.Get()) levels.RestartLevel();
  }
  taken_.Reset();
  demoRunning_ = false;
}

void FirstRunLesson::SwipeTaken(Direction) { ++swipesTaken_; }

}  // namespace pellora
