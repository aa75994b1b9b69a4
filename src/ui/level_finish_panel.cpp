#include "ui/level_finish_panel.h"

#include <cstdio>
#include <string>

#include "feedback/effect_manager.h"
#include "level/game_manager.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_particles.h"
#include "progress/player_data.h"
#include "ui/random_pick.h"

namespace pellora {

void LevelFinishPanel::OnCreated() {
  if (btn_NextLevel) btn_NextLevel->onClick.Subscribe(this, &LevelFinishPanel::OnClickBtnNextLevel);
}

void LevelFinishPanel::OnShown() {
  // Over the backdrop, under the card: the panel draws its own picture, then its children.
  EffectManager::MoveWinBursts(gameObject(), 0);
  SetRandomEmoji();
  SetRandomCongratulationsWords();
  // The panel opens before the success sequence moves on to the next level.
  char done[32] = {};
  std::snprintf(done, sizeof(done), "Level %02d complete", PlayerData::GetInstance().CurLevel());
  if (text_LevelDone) text_LevelDone->text = done;
  char coins[32] = {};
  std::snprintf(coins, sizeof(coins), "+%d coins", GameManager::CoinsPerLevel);
  if (text_CoinsWon) text_CoinsWon->text = coins;
}

// Confetti kept under a hidden panel would stand still and fly on at its next win.
void LevelFinishPanel::OnHidden() {
  for (const auto& child : gameObject().Children()) {
    if (child->GetComponent<UiParticles>() != nullptr) engine().Destroy(*child);
  }
}

void LevelFinishPanel::OnClickBtnNextLevel() {
  if (GameManager* game = GameManager::Instance()) game->NextLevel();
  gameObject().SetActive(false);
}

void LevelFinishPanel::SetRandomEmoji() {
  // The picture is picked before the reference is tested, so a pick is made even without an image.
  const std::string picture = RandomPicture(engine(), EmojiPrefix, EmojiCount);
  if (image_Emoji) image_Emoji->sprite = picture;
}

void LevelFinishPanel::SetRandomCongratulationsWords() {
  const std::string_view word = RandomWord(engine(), congratulationsWords);
  if (text_Congratulations) text_Congratulations->text = word;
}

}  // namespace pellora
