#include "level/player.h"

#include "board/const.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {

void Player::OnCreated() { mBall = gameObject().GetComponent<Ball>(); }

void Player::OnStart() {
  GameManager* gm = GameManager::Instance();
  levelManager = gm ? gm->levelManager.get() : nullptr;
}

void Player::OnFrame() {
  GameManager* gm = GameManager::Instance();
  if (gm == nullptr || !gm->isTap || mBall == nullptr || levelManager == nullptr) return;
  const Input& input = engine().GetInput();
  if (input.PointerPressedThisFrame()) {
    startInputPos = input.PointerPosition();
    return;
  }
  if (!input.PointerReleasedThisFrame()) return;

  gm->isTap = false;
  endVec = input.PointerPosition() - startInputPos;
  // Every direction within 45 degrees is tried in order; the ball refuses all but the first
  // that has a path, since by then it is rolling.
  for (int i = 0; i < 4; ++i) {
    if (Vector3::Angle(endVec, Const::Directions[static_cast<std::size_t>(i)]) > 45.0f) continue;
    if (!mBall->TryFindPath(static_cast<Direction>(i))) continue;
    levelManager->PushUndo();
    mBall->SetToMove();
    levelManager->HideHint();
    levelManager->stepFinish = false;
    levelManager->hasShowHint = false;
  }
}

}  // namespace pellora
