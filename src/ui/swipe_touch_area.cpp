/*
 * A press is passed on to the game manager's tap check, and dropped while no manager exists.
 */
#include "ui/swipe_touch_area.h"

#include "level/game_manager.h"

namespace pellora {

void SwipeTouchArea::OnPointerDown(const PointerEventData& /*event*/) {
  if (GameManager* game = GameManager::Instance()) game->CheckTap(true);
}

}  // namespace pellora
