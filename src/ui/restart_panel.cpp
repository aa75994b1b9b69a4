/*
 * Fills the lost-level panel each time it shows: a random picture, a title and the reason for the
 * loss. From there the player restarts, which also closes the panel, or asks for a video that pays
 * coins. The reward listener is held only between showing and hiding.
 */
#include "ui/restart_panel.h"

#include <string>

#include "ads/ad_intergration.h"
#include "level/game_manager.h"
#include "platform/scene/game_object.h"
#include "progress/player_data.h"
#include "ui/random_pick.h"
#include "ui/reward_video.h"

namespace pellora {

std::string_view LossTitle(std::optional<LossReason> reason) {
  // An empty optional never equals a reason, so an unknown loss takes the first title, as an empty
  // hole does.
  if (reason == LossReason::BallLeftBoard) return RestartPanel::failedWords[1];
  return RestartPanel::failedWords[0];
}

std::string_view LossReasonText(LossReason reason) {
  switch (reason) {
    case LossReason::BallLeftBoard:
      return "A ball rolled off the board";
    case LossReason::HoleLeftEmpty:
      return "A hole was still empty";
  }
  return "";
}

void RestartPanel::OnCreated() {
  if (btn_Restart) btn_Restart->onClick.Subscribe(this, &RestartPanel::OnClickBtnRestart);
  if (btn_WatchAd) btn_WatchAd->onClick.Subscribe(this, &RestartPanel::OnClickBtnWatchAd);
}

void RestartPanel::OnShown() {
  SetRandomEmoji();
  ShowLossReason();
  rewardListener_ = AdIntergration::AddReceiveRewardListener(this, &RestartPanel::GetReward);
}

void RestartPanel::OnHidden() {
  AdIntergration::EndRewardListener(rewardListener_, *this);
  AdIntergration::HideRewardAd();
}

void RestartPanel::OnClickBtnRestart() {
  if (GameManager* game = GameManager::Instance()) game->NextLevel();
  gameObject().SetActive(false);
}

void RestartPanel::OnClickBtnWatchAd() { AskForRewardVideo(*this); }

void RestartPanel::SetRandomEmoji() {
  const std::string picture = RandomPicture(engine(), EmojiPrefix, EmojiCount);
  if (image_Emoji) image_Emoji->sprite = picture;
}

void RestartPanel::ShowLossReason() {
  const GameManager* game = GameManager::Instance();
  const LevelEnd* end = game != nullptr ? game->DecidedEnd() : nullptr;
  // With no game manager or no decided end the reason stays empty: the title falls back to the
  // first one and the reason line is blank.
  const std::optional<LossReason> reason = end != nullptr ? end->reason : std::nullopt;
  if (text_Fail) text_Fail->text = LossTitle(reason);
  if (text_Reason) text_Reason->text = reason ? std::string(LossReasonText(*reason)) : std::string();
}

void RestartPanel::GetReward(AdElement& /*element*/) {
  // The main panel listens for rewards as well, so each asks whether this one is its own before
  // paying.
  if (!AdIntergration::TakeReward(*this)) return;
  // The coins are given the button's position, or the zero vector when there is no button.
  const Vector3 from = btn_WatchAd ? btn_WatchAd->gameObject().transform().LocalPosition() : Vector3{};
  PlayerData::GetInstance().AddCoin(RewardCoins, from);
}

}  // namespace pellora
