#include "level/game_manager.h"

#include <string>

#include "ads/ad_intergration.h"
#include "feedback/audio_manager.h"
#include "feedback/effect_manager.h"
#include "feedback/vibrate_manager.h"
#include "level/player.h"
#include "platform/prefs/settings_batch.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/sdk/ad_policy.h"
#include "progress/player_data.h"

namespace pellora {

Ref<GameManager> GameManager::instance;

GameManager* GameManager::Instance() {
  if (!instance) {
    GameObject* object = Engine::Current().Find(ObjectName);
    instance = object ? object->GetComponent<GameManager>() : nullptr;
  }
  return instance.Get();
}

void GameManager::OnCreated() {
  levelManager = std::make_unique<LevelManager>(engine());
  levelManager->OnLevelLoading.Subscribe(this, &GameManager::SettleWin);
  levelManager->OnLevelLoaded.Subscribe(this, &GameManager::OnLevelLoaded);
  levelManager->OnLevelLoadFailed.Subscribe(this, &GameManager::OnLevelLoadFailed);
  levelManager->OnBallSlippedAway.Subscribe(this, &GameManager::OnBallSlippedAway);
  levelManager->OnBallDroppedIn.Subscribe(this, &GameManager::OnBallDroppedIn);
  levelManager->Init();
  skinChosen_ = PlayerData::GetInstance().OnSkinChosenEvent.Listen(this, &GameManager::OnSkinChosen);
}

void GameManager::OnStart() {
  engine().GetLog().Write(">>>>>>>>>>>>Game Start");
  NextLevel();
}

void GameManager::OnFrame() { levelManager->Update(); }

void GameManager::NextLevel() { levelManager->NextLevel(); }

void GameManager::CheckLevelEnd() {
  engine().GetLog().Write("check level end");
  if (uiManager) uiManager->HideHintGesture();
  if (levelManager->CheckLevelSuccess()) {
    EndLevel({LevelOutcome::Won, std::nullopt});
  } else {
    EndLevel({LevelOutcome::Lost, LossReason::HoleLeftEmpty});
  }
}

void GameManager::OnBallDroppedIn(Ball& ball) {
  if (ball.gameObject().GetComponent<Player>() != nullptr) CheckLevelEnd();
}

void GameManager::LevelFail() { EndLevel({LevelOutcome::Lost, LossReason::BallLeftBoard}); }

void GameManager::LevelSuccess() { EndLevel({LevelOutcome::Won, std::nullopt}); }

// A second end for the same board would pay twice, advance past an unplayed level or open the
// failure panel over a win.
void GameManager::EndLevel(LevelEnd end) {
  if (levelEnd_) {
    engine().GetLog().Write(std::string("The level has already ended: ") + NameOf(levelEnd_->outcome));
    return;
  }
  levelEnd_ = end;
  ++endSerial_;
  if (end.outcome == LevelOutcome::Won) win_ = StagedWin{false, false};
  StartRoutine(end.outcome == LevelOutcome::Won ? LevelSuccessRoutine() : LevelFailRoutine());
}

void GameManager::OnLevelLoaded() {
  levelEnd_.reset();
  win_.reset();
  ++endSerial_;
  if (uiManager) uiManager->HideLevelEndPanels();
}

void GameManager::OnLevelLoadFailed(int level) {
  if (uiManager) uiManager->ShowLevelError(level);
}

Routine GameManager::LevelFailRoutine() {
  const int staged = endSerial_;
  // Heard the moment the level is lost; the panel explains it once the board has shown why.
  AudioManager::PlayAudio("Lose");
  co_await Wait(1.5f);
  if (endSerial_ != staged) co_return;
  if (uiManager) uiManager->ShowLevelEndPanel(LevelOutcome::Lost);
}

Routine GameManager::LevelSuccessRoutine() {
  const int staged = endSerial_;
  co_await Wait(0.5f);
  if (endSerial_ != staged) co_return;
  CheerWin();
  co_await Wait(0.5f);
  if (endSerial_ != staged) co_return;
  PayWin(true);
}

// The board a win was staged on may be replaced inside its wait (the level list reloads it as
// it opens): the win stands, paid once, and no success panel opens over the new board.
void GameManager::SettleWin() {
  if (!win_) return;
  CheerWin();
  PayWin(false);
}

void GameManager::CheerWin() {
  if (!win_ || win_->cheered) return;
  win_->cheered = true;
  AudioManager::PlayAudio("Win");
  VibrateManager::VibrateHard();
  EffectManager::PlayWinBurst();
  if (PlayerData::GetInstance().CurLevel() % AdPolicy::InterstitialEveryLevels == 0)
    AdIntergration::ShowInterstitialAd();
}

void GameManager::PayWin(bool withPanel) {
  if (!win_ || win_->paid) return;
  win_->paid = true;
  PlayerData& player = PlayerData::GetInstance();
  // Coins stored without the next level would be paid again when the level is replayed.
  const SettingsBatch payAndAdvance(engine().Prefs());
  player.AddCoin(CoinsPerLevel, uiManager ? uiManager->WinCoinsOrigin() : Vector3::Zero());
  if (withPanel && uiManager) uiManager->ShowLevelEndPanel(LevelOutcome::Won);
  player.SetCurLevel(player.CurLevel() + 1);
}

}  // namespace pellora
