#include "ui/main_panel.h"

#include <cstdio>

#include "ads/ad_intergration.h"
#include "level/game_manager.h"
#include "progress/player_data.h"
#include "ui/game_ui.h"
#include "ui/panel.h"
#include "ui/reward_video.h"
#include "ui/ui_manager.h"

namespace pellora {
namespace {

LevelManager* Levels() {
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->levelManager.get() : nullptr;
}

UIManager* Ui() { return GameUi(); }

// Null both while the level has no end yet and when there is no GameManager, so callers treat the
// two alike.
const LevelEnd* DecidedEnd() {
  GameManager* game = GameManager::Instance();
  return game != nullptr ? game->DecidedEnd() : nullptr;
}

// A won board stays as it is until its success panel moves on: taking it back or building it
// again would let the win be paid for twice.
bool LevelWon() {
  const LevelEnd* end = DecidedEnd();
  return end != nullptr && end->outcome == LevelOutcome::Won;
}

}  // namespace

void MainPanel::OnCreated() {
  if (btn_Undo) btn_Undo->onClick.Subscribe(this, &MainPanel::OnClickBtnUndo);
  if (btn_Hint) btn_Hint->onClick.Subscribe(this, &MainPanel::OnClickBtnHint);
  if (btn_Restart) btn_Restart->onClick.Subscribe(this, &MainPanel::OnClickBtnRestart);
  if (btn_Skip) btn_Skip->onClick.Subscribe(this, &MainPanel::OnClickBtnSkip);
  if (btn_Pause) btn_Pause->onClick.Subscribe(this, &MainPanel::OnClickBtnPause);
  if (btn_Skin) btn_Skin->onClick.Subscribe(this, &MainPanel::OnClickBtnSkin);
  PlayerData& data = PlayerData::GetInstance();
  levelChanged_ = data.OnLevelChangedEvent.Listen(this, &MainPanel::ChangeLevel);
  if (LevelManager* levels = Levels()) levelLoaded_ = levels->OnLevelLoaded.Listen(this, &MainPanel::OnLevelLoaded);
  ChangeLevel(data.CurLevel());
}

void MainPanel::OnShown() { rewardListener_ = AdIntergration::AddReceiveRewardListener(this, &MainPanel::GetReward); }

void MainPanel::OnHidden() {
  AdIntergration::EndRewardListener(rewardListener_, *this);
  AdIntergration::HideRewardAd();
}

// A won board keeps its title under the success card, which opens before the level number
// rises: the header says which level was finished until the next one is built.
void MainPanel::ChangeLevel(int level) {
  if (LevelWon()) return;
  ShowTitle(level);
}

void MainPanel::OnLevelLoaded() { ShowTitle(PlayerData::GetInstance().CurLevel()); }

void MainPanel::ShowTitle(int level) {
  if (!text_Level) return;
  char title[32] = {};
  std::snprintf(title, sizeof(title), "Level %02d", level);
  text_Level->text = title;
}

void MainPanel::GetReward(AdElement& /*element*/) {
  // A reward that is not this panel's ends here, before the stored type is looked at.
  if (!AdIntergration::TakeReward(*this)) return;
  if (rewardType == hintReward) {
    LevelManager* levels = Levels();
    // The win is checked again because the level can be decided between the click and the reward.
    // Passing true sets the hint apart from a plain restart, which passes false.
    if (levels != nullptr && !LevelWon()) levels->GenerateLevel(true);
  } else if (rewardType == skipReward) {
    if (GameManager* game = GameManager::Instance()) game->LevelSuccess();
  }
}

void MainPanel::OnClickBtnUndo() {
  if (LevelManager* levels = Levels(); levels != nullptr && !LevelWon()) levels->Undo();
}

void MainPanel::OnClickBtnHint() {
  if (!LevelWon()) AskForVideo(hintReward);
}

void MainPanel::OnClickBtnRestart() {
  if (LevelManager* levels = Levels(); levels != nullptr && !LevelWon()) levels->GenerateLevel(false);
}

// An ended level cannot be skipped: the video would pay for nothing.
void MainPanel::OnClickBtnSkip() {
  if (DecidedEnd() == nullptr) AskForVideo(skipReward);
}

void MainPanel::OnClickBtnPause() {
  if (UIManager* ui = Ui()) ui->ShowPanel(Panel::StartPanel, true);
}

void MainPanel::OnClickBtnSkin() {
  if (UIManager* ui = Ui()) ui->ShowPanel(Panel::SkinPanel, true);
}

void MainPanel::AskForVideo(const char* reward) {
  // Without a video AdNotLodedPanel opens; the type is kept either way.
  rewardType = reward;
  AskForRewardVideo(*this);
}

}  // namespace pellora
