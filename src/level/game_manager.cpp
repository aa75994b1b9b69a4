#include "level/game_manager.h"

#include "ads/ad_intergration.h"
#include "feedback/audio_manager.h"
#include "feedback/effect_manager.h"
#include "feedback/vibrate_manager.h"
#include "platform/prefs/settings_batch.h"
#include "platform/scene/engine.h"
#include "progress/player_data.h"
#include "ui/ui_manager.h"
#include "platform/scene/game_object.h"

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
  levelManager->Init();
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
    LevelSuccess();
  } else {
    LevelFail();
  }
}

void GameManager::LevelFail() { StartRoutine(LevelFailRoutine()); }

void GameManager::LevelSuccess() { StartRoutine(LevelSuccessRoutine()); }

Routine GameManager::LevelFailRoutine() {
  // Heard the moment the level is lost; the panel explains it once the board has shown why.
  AudioManager::PlayAudio("Lose");
  co_await Wait(1.5f);
  if (uiManager) uiManager->ShowPanel(Panel::RestartPanel, true);
}

Routine GameManager::LevelSuccessRoutine() {
  co_await Wait(0.5f);
  AudioManager::PlayAudio("Win");
  VibrateManager::VibrateHard();
  EffectManager::PlayWinBurst();
  PlayerData& player = PlayerData::GetInstance();
  if (player.CurLevel() % 3 == 0) AdIntergration::ShowInterstitialAd();
  co_await Wait(0.5f);
  // Coins stored without the next level would be paid again when the level is replayed.
  const SettingsBatch payAndAdvance(engine().Prefs());
  player.AddCoin(20, Vector3::Zero());
  if (uiManager) uiManager->ShowPanel(Panel::LevelFinishPanel, true);
  player.SetCurLevel(player.CurLevel() + 1);
}

}  // namespace pellora
