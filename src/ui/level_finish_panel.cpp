#include "ui/level_finish_panel.h"

#include <string>

#include "level/game_manager.h"
#include "platform/scene/game_object.h"
#include "ui/random_pick.h"

namespace pellora {

void LevelFinishPanel::OnCreated() {
  if (btn_NextLevel) btn_NextLevel->onClick.Subscribe(this, &LevelFinishPanel::OnClickBtnNextLevel);
}

void LevelFinishPanel::OnShown() {
  SetRandomEmoji();
  SetRandomCongratulationsWords();
}

void LevelFinishPanel::OnClickBtnNextLevel() {
  if (GameManager* game = GameManager::Instance()) game->NextLevel();
  gameObject().SetActive(false);
}

void LevelFinishPanel::SetRandomEmoji() {
  const std::string picture = RandomPicture(engine(), EmojiPrefix, EmojiCount);
  if (image_Emoji) image_Emoji->sprite = picture;
}

void LevelFinishPanel::SetRandomCongratulationsWords() {
  const std::string_view word = RandomWord(engine(), congratulationsWords);
  if (text_Congratulations) text_Congratulations->text = word;
}

}  // namespace pellora
