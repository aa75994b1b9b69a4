/*
 * Checks each frame whether the loaded level's caption is due, and switches the caption object
 * only when that answer changes.
 */
#include "ui/lesson_caption.h"

#include "level/game_manager.h"
#include "level/level.h"
#include "progress/player_data.h"

namespace pellora {

bool LessonCaption::IsNew(const Level& level, int levelId) {
  // For level 5 this holds while the highest level is 5 or less, and ends at 6.
  return level.lesson && !level.caption.empty() && PlayerData::GetInstance().HighestLevel() <= levelId;
}

void LessonCaption::OnFrame() {
  const GameManager* game = GameManager::Instance();
  const LevelManager* levels = game != nullptr ? game->levelManager.get() : nullptr;
  const Level* level = levels != nullptr ? levels->curLevel.Get() : nullptr;
  const bool shown = level != nullptr && IsNew(*level, levels->levelId);
  if (shown && text_Caption) text_Caption->text = level->caption;
  if (caption && caption->ActiveSelf() != shown) caption->SetActive(shown);
}

}  // namespace pellora
